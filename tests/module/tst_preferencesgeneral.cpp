// The General tab never shows a setting the preferences file does not hold.
#include "TestSupport.h"

#include "model/Preferences.h"
#include "common/SerialQueue.h"
#include "model/CoreDataManager.h"
#include "module/preferences/PreferencesGeneralViewController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QSlider>
#include <QTest>

class TestPreferencesGeneral : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { qputenv("BRIMBLE_NO_DIALOGS", "1"); }
    void failedWritesPutTheControlsBack();
    void secretLifetimeIsStoredAndApplied();
};

void TestPreferencesGeneral::failedWritesPutTheControlsBack()
{
    TestHome home;
    preferences().setHistoryCapacity(0);
    SerialQueue writes(QStringLiteral("preferences-test"));
    PreferencesGeneralViewController tab(store(), preferences(), {}, writes);
    QVERIFY(tab.enableAutoPasteToCurrentApp()->isChecked());
    QCOMPARE(tab.historyCapacity()->value(), 0);

    // A file where the settings' folder should be: no write can get through, not even as root.
    const QString blocker = home.path() + "/blocker";
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    preferences().setFilePath(blocker + "/preferences.json");

    tab.enableAutoPasteToCurrentApp()->click();
    QVERIFY(!tab.enableAutoPasteToCurrentApp()->isChecked());
    QTRY_VERIFY(tab.enableAutoPasteToCurrentApp()->isChecked());

    // Keeping the history longer asks nothing; the slider goes back all the same.
    tab.historyCapacity()->setValue(3);
    QTRY_COMPARE(tab.historyCapacity()->value(), 0);

    // A write that gets through stays.
    preferences().setFilePath(home.preferencesPath());
    tab.enableAutoPasteToCurrentApp()->click();
    writes.drain();
    // A failure would have been posted by now.
    QCoreApplication::processEvents();
    QVERIFY(!tab.enableAutoPasteToCurrentApp()->isChecked());
    QCOMPARE(preferences().autoPasteToCurrentApp(), false);
}

void TestPreferencesGeneral::secretLifetimeIsStoredAndApplied()
{
    TestHome home;
    SerialQueue writes(QStringLiteral("preferences-test"));
    PreferencesGeneralViewController tab(store(), preferences(), {}, writes);
    QComboBox* lifetime = tab.secretLifetime();
    QCOMPARE(lifetime->currentData().toLongLong(), Preferences::defaultSecretLifetime);

    PasteInfModel secret = textCapture(QStringLiteral("glpat-abcdefghij0123456789"),
                                       QDateTime::currentDateTimeUtc().addSecs(-120));
    secret.secretKind = SecretKind::AccessToken;
    store().insertPasteInf(secret);
    // A shorter lifetime removes what is now too old.
    lifetime->setCurrentIndex(lifetime->findData(60));
    Q_EMIT lifetime->activated(lifetime->currentIndex());
    writes.drain();
    store().waitForQueued();
    QCOMPARE(preferences().secretLifetime(), 60);
    QVERIFY(!store().fetchPasteInf(*secret.uuid));

    // A choice the file did not take goes back.
    const QString blocker = home.path() + "/blocker";
    QFile file(blocker);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    preferences().setFilePath(blocker + "/preferences.json");
    lifetime->setCurrentIndex(lifetime->findData(Preferences::secretNeverRecorded));
    Q_EMIT lifetime->activated(lifetime->currentIndex());
    QTRY_COMPARE(lifetime->currentData().toLongLong(), 60);
}

QTEST_MAIN(TestPreferencesGeneral)
#include "tst_preferencesgeneral.moc"
