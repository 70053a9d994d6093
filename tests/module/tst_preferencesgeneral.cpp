// The General tab never shows a setting the preferences file does not hold.
#include "TestSupport.h"
#include "view/base/Alert.h"
#include "view/base/SystemPanel.h"

#include "common/SerialQueue.h"
#include "model/CoreDataManager.h"
#include "model/Preferences.h"
#include "module/preferences/PreferencesGeneralViewController.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QSlider>
#include <QTest>

class TestPreferencesGeneral : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Alert::setDialogsShown(false); }
    void failedWritesPutTheControlsBack();
    void secretLifetimeIsStoredAndApplied();
    void exportsAndImportsTheHistoryOffTheGuiThread();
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

void TestPreferencesGeneral::exportsAndImportsTheHistoryOffTheGuiThread()
{
    TestHome home;
    store().ensureDefaultCategory();
    const PasteInfModel item = textCapture(QStringLiteral("kept across"), QDateTime::currentDateTimeUtc());
    store().insertPasteInf(item);
    SerialQueue writes(QStringLiteral("preferences-test"));
    PreferencesGeneralViewController tab(store(), preferences(), {}, writes);
    QTemporaryDir folder;
    const QString path = folder.filePath("saved.brimble-history");
    // The file dialogs answer with this path.
    SystemPanel::answerWithoutDialog(path);

    tab.exportHistoryButton()->click();
    QTRY_VERIFY(!tab.exportHistoryButton()->isEnabled());
    QVERIFY(!tab.importHistoryButton()->isEnabled());
    QTRY_VERIFY(tab.exportHistoryButton()->isEnabled());
    QVERIFY(QFile::exists(path));

    store().deletePasteInf(item);
    store().waitForQueued();
    QVERIFY(!store().fetchPasteInf(*item.uuid));
    tab.importHistoryButton()->click();
    QTRY_VERIFY(!tab.importHistoryButton()->isEnabled());
    QTRY_VERIFY(tab.importHistoryButton()->isEnabled());
    const auto back = store().fetchPasteInf(*item.uuid);
    QVERIFY(back);
    QCOMPARE(back->pasteboardItems(), item.pasteboardItems());
    SystemPanel::answerWithoutDialog(QString());
}

QTEST_MAIN(TestPreferencesGeneral)
#include "tst_preferencesgeneral.moc"
