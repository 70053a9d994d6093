// Secret items in the store: their kind is kept, their text is not indexed, they expire on
// their own clock, and a history written before they existed opens with its items.
#include "TestSupport.h"

#include "common/Log.h"
#include "model/CoreDataManager.h"
#include "model/HistoryReader.h"
#include "model/Preferences.h"

#include <QTest>

#include <sqlite3.h>

#include <future>

namespace {

const QDateTime kNow = QDateTime(QDate(2026, 3, 10), QTime(12, 0), Qt::UTC);
const QString kKey =
    QStringLiteral("-----BEGIN OPENSSH PRIVATE KEY-----\n%1\n-----END OPENSSH PRIVATE KEY-----")
        .arg(QString(70, u'Q'));

PasteInfModel secret(const QDateTime& date, const QString& category = kDefaultCategoryUUID)
{
    PasteInfModel model = textCapture(kKey, date, category);
    model.secretKind = SecretKind::PrivateKey;
    return model;
}

PasteCategoryInfModel defaultClipboard()
{
    PasteCategoryInfModel clipboard;
    clipboard.uuid = kDefaultCategoryUUID;
    return clipboard;
}

qint64 sweepSecrets()
{
    std::promise<qint64> deleted;
    store().sweepSecrets([&](qint64 count) { deleted.set_value(count); });
    return deleted.get_future().get();
}

qint64 scalar(const QString& path, const char* sql)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    const int rc = sqlite3_step(stmt);
    const qint64 value = rc == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : rc == SQLITE_DONE ? 0 : -1;
    sqlite3_finalize(stmt);
    sqlite3_close_v2(db);
    return value;
}

} // namespace

class TstSecretStore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void kindAndLengthReachTheRowsButNotTheIndex();
    void secretsExpireInEveryClipboardOnTheirOwnClock();
    void keptSecretsStay();
    void historyFromBeforeSecretsOpens();
};

void TstSecretStore::kindAndLengthReachTheRowsButNotTheIndex()
{
    TestHome home;
    const PasteInfModel model = secret(QDateTime::currentDateTimeUtc());
    store().insertPasteInf(model);
    store().waitForQueued();

    HistoryReader reader(store(), home.databasePath());
    QVERIFY(reader.open());
    const auto row = reader.rowForUuid(*model.uuid);
    QVERIFY(row);
    QCOMPARE(row->secretKind, SecretKind::PrivateKey);
    QCOMPARE(row->secretLength, kKey.size());
    QCOMPARE(store().fetchPasteInf(*model.uuid)->secretKind, SecretKind::PrivateKey);
    // Kept for pasting, absent from what search walks.
    QCOMPARE(store().fetchPlainText(*model.uuid), kKey);
    QCOMPARE(
        scalar(home.databasePath(), "SELECT count(*) FROM paste_inf_search WHERE folded_text IS NOT NULL"),
        0);
}

void TstSecretStore::secretsExpireInEveryClipboardOnTheirOwnClock()
{
    TestHome home;
    QDateTime now = kNow;
    store().setClock([&now] { return now; });
    preferences().setSecretLifetime(600);
    const PasteInfModel old = secret(kNow.addSecs(-601));
    const PasteInfModel moved = secret(kNow.addSecs(-700), QStringLiteral("TEXT"));
    const PasteInfModel young = secret(kNow.addSecs(-300));
    const PasteInfModel ordinary = textCapture(QStringLiteral("an ordinary copy"), kNow.addSecs(-3600));
    for (const PasteInfModel& model : {old, moved, young, ordinary})
        store().insertPasteInf(model);
    QVERIFY(store().isExpired(old));
    QVERIFY(!store().isExpired(young));

    QList<qint64> removed;
    const int key = store().addChangeObserver([&](const HistoryChange& change) {
        if (change.kind == HistoryChange::Kind::Removed)
            removed += change.ids;
    });
    Log::Capture log;
    QCOMPARE(sweepSecrets(), 2);
    QCOMPARE(removed.size(), 2);
    QCOMPARE(log.count("delete success: 2 expired secrets"), 1);
    QVERIFY(!store().fetchPasteInf(*old.uuid));
    QVERIFY(!store().fetchPasteInf(*moved.uuid));
    QVERIFY(store().fetchPasteInf(*young.uuid));

    now = kNow.addSecs(301);
    QCOMPARE(sweepSecrets(), 1);
    store().removeChangeObserver(key);
    QVERIFY(store().fetchPasteInf(*ordinary.uuid));
    QCOMPARE(store().countPasteInfs(defaultClipboard()), 1);
}

void TstSecretStore::keptSecretsStay()
{
    TestHome home;
    store().setClock([] { return kNow; });
    preferences().setSecretLifetime(Preferences::secretKept);
    const PasteInfModel model = secret(kNow.addSecs(-86400 * 30));
    store().insertPasteInf(model);
    QVERIFY(!store().isExpired(model));
    QCOMPARE(sweepSecrets(), 0);
    // Shortening the lifetime takes effect at the next sweep.
    preferences().setSecretLifetime(60);
    QCOMPARE(sweepSecrets(), 1);
}

void TstSecretStore::historyFromBeforeSecretsOpens()
{
    TestHome home;
    store().insertPasteInf(textCapture(QStringLiteral("copied last year"), kNow));
    store().close();
    // The history as the previous version left it.
    for (const char* sql : {"DROP TRIGGER paste_inf_search_inserted", "DROP TRIGGER paste_inf_search_updated",
                            "DROP TRIGGER paste_inf_search_deleted", "DROP TRIGGER paste_inf_order_inserted",
                            "DROP TRIGGER paste_inf_order_updated", "DROP TRIGGER paste_inf_order_deleted",
                            "DROP TABLE paste_inf_search_change",
                            "DROP TABLE paste_inf_image_text", "DROP INDEX paste_inf_image_text_unread",
                            "ALTER TABLE paste_inf DROP COLUMN image_text_state"})
        QCOMPARE(scalar(home.databasePath(), sql), 0);
    QCOMPARE(scalar(home.databasePath(), "DROP INDEX paste_inf_secret_by_date"), 0);
    QCOMPARE(scalar(home.databasePath(), "ALTER TABLE paste_inf DROP COLUMN secret_kind"), 0);
    QCOMPARE(scalar(home.databasePath(), "PRAGMA user_version = 1"), 0);

    QString error;
    QVERIFY2(store().open(home.databasePath(), &error), qPrintable(error));
    QCOMPARE(scalar(home.databasePath(), "PRAGMA user_version"), 4);
    const auto items = store().fetchPasteInfs(defaultClipboard());
    QCOMPARE(items.size(), 1);
    QCOMPARE(items.first().secretKind, std::nullopt);
    store().insertPasteInf(secret(kNow));
    store().waitForQueued();
    QCOMPARE(scalar(home.databasePath(), "SELECT count(*) FROM paste_inf WHERE secret_kind = 'private_key'"),
             1);
}

QTEST_GUILESS_MAIN(TstSecretStore)
#include "tst_secretstore.moc"
