#include "TestSupport.h"

#include "model/CoreDataManager.h"
#include "model/HistoryArchive.h"
#include "model/Localized.h"
#include "platform/PasteboardTypes.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sqlite3.h>

namespace {

PasteCategoryInfModel clipboardOf(const QString& uuid)
{
    PasteCategoryInfModel model;
    model.uuid = uuid;
    return model;
}

PasteInfModel itemOf(const PasteboardItems& items, qint64 ms, const QString& clipboard = kDefaultCategoryUUID)
{
    PasteInfModel model = PasteInfModel::capture(items, items.first().types(), nullptr);
    model.date = QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
    model.categoryUUID = clipboard;
    return model;
}

PasteboardItems textOf(const QString& text)
{
    return {PasteboardItem({{PasteboardType::string, text.toUtf8()}})};
}

// What an item is, as the history holds it.
struct Held
{
    QString uuid;
    qint64 date = 0;
    QString clipboardTitle;
    std::optional<QString> appName, appPath, appId;
    PasteboardItems items;
    bool operator==(const Held&) const = default;
};

QList<Held> everything()
{
    QList<Held> held;
    for (const PasteCategoryInfModel& clipboard : store().fetchCategories()) {
        for (const PasteInfModel& model : store().fetchPasteInfs(clipboard)) {
            held.append({*model.uuid, model.date->toMSecsSinceEpoch(), clipboard.title.value_or(QString()),
                         model.appName, model.appBundleUrl, model.appBundleIdentifier,
                         model.pasteboardItems().value_or(PasteboardItems())});
        }
    }
    std::sort(held.begin(), held.end(), [](const Held& a, const Held& b) { return a.uuid < b.uuid; });
    return held;
}

int itemCount()
{
    return int(everything().size());
}

bool sql(const QString& path, const QByteArray& statements)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    char* message = nullptr;
    const bool ok = sqlite3_exec(db, statements.constData(), nullptr, nullptr, &message) == SQLITE_OK;
    if (!ok)
        qWarning("%s", message);
    sqlite3_free(message);
    sqlite3_close_v2(db);
    return ok;
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A history with every kind of content: binary images with several representations, an item of
// two parts, a file list (whose derived path list the store adds), text in a second clipboard,
// the source applications, and a secret that must stay home.
void fillHistory()
{
    store().ensureDefaultCategory();
    PasteCategoryInfModel work("Work", QStringLiteral("7D1A0C55-0000-4000-8000-00000000A0A0"), 1, 3);
    store().insertCategory(work);

    QByteArray binary;
    for (int i = 0; i < 70000; ++i)
        binary.append(char(i * 7 % 256));
    PasteInfModel image = itemOf({PasteboardItem({{PasteboardType::png, pngOf(QSize(40, 30))},
                                                   {QStringLiteral("image/x-private"), binary},
                                                   {PasteboardType::html, "<img src=x>"}})},
                                 1700000000123);
    image.appName = QStringLiteral("Image Viewer");
    image.appBundleUrl = QStringLiteral("/usr/share/applications/org.example.Viewer.desktop");
    image.appBundleIdentifier = QStringLiteral("org.example.Viewer");
    store().insertPasteInf(image);
    store().insertPasteInf(itemOf({PasteboardItem({{PasteboardType::string, "first part"}}),
                                   PasteboardItem({{PasteboardType::string, QByteArray("second\0part", 11)}})},
                                  1700000001000));
    store().insertPasteInf(
        itemOf({PasteboardItem({{PasteboardType::fileURL, "file:///tmp/a%20b.txt\r\nfile:///tmp/c\r\n"}})},
               1700000002000));
    store().insertPasteInf(itemOf(textOf(QStringLiteral("meeting notes ✓")), 1700000003000, *work.uuid));
    PasteInfModel secret = itemOf(textOf(QStringLiteral("ghp_0123456789abcdefghij0123456789abcdef")), 1700000004000);
    secret.secretKind = SecretKind::AccessToken;
    store().insertPasteInf(secret);
}

} // namespace

class TstHistoryArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Localized::install(); }
    void roundTripKeepsEveryByteDateClipboardAndSource();
    void importingTwiceAddsNothing();
    void exportNeverReplacesAFile();
    void refusesDamagedOrHostileFiles_data();
    void refusesDamagedOrHostileFiles();
    void refusesAnOversizedFileUnread();
    void failedBatchWritesNothing();

private:
    QTemporaryDir files_;
    // An export of fillHistory(), made once.
    QString exported_;
    QList<Held> original_;
    void makeExport();
};

void TstHistoryArchive::makeExport()
{
    if (!exported_.isEmpty())
        return;
    TestHome home;
    fillHistory();
    original_ = everything();
    exported_ = files_.filePath("history.brimble-history");
    const auto result = HistoryArchive::exportHistory(store(), exported_);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.items, 4);
    QCOMPARE(result.skipped, 1); // the secret
    QCOMPARE(result.clipboards, 2);
}

void TstHistoryArchive::roundTripKeepsEveryByteDateClipboardAndSource()
{
    makeExport();
    QList<Held> expected = original_;
    expected.removeIf([](const Held& held) {
        return held.items.first().dataForType(PasteboardType::string).value_or(QByteArray()).startsWith("ghp_");
    });
    QCOMPARE(expected.size(), 4);

    TestHome empty;
    store().ensureDefaultCategory();
    int told = 0;
    const int key = store().addChangeObserver([&](const HistoryChange&) { ++told; });
    const auto result = HistoryArchive::importHistory(store(), exported_);
    store().removeChangeObserver(key);
    QVERIFY2(result.ok, qPrintable(result.error));
    QCOMPARE(result.items, 4);
    QCOMPARE(result.skipped, 0);
    QCOMPARE(result.clipboards, 1); // "Work"; the default clipboard is the history's own
    QVERIFY(told > 0);
    QCOMPARE(everything(), expected);
    // The newest of the file is on top of its clipboard, as it was.
    QCOMPARE(store().fetchPasteInfs(clipboardOf(kDefaultCategoryUUID)).first().date->toMSecsSinceEpoch(),
             1700000002000);
    QCOMPARE(HistoryArchive::describeImport(result),
             QStringLiteral("Items added: 4. Already present, skipped: 0. Clipboards created: 1."));
}

void TstHistoryArchive::importingTwiceAddsNothing()
{
    makeExport();
    TestHome home;
    store().ensureDefaultCategory();
    QVERIFY(HistoryArchive::importHistory(store(), exported_).ok);
    const QList<Held> once = everything();
    const auto again = HistoryArchive::importHistory(store(), exported_);
    QVERIFY(again.ok);
    QCOMPARE(again.items, 0);
    QCOMPARE(again.skipped, 4);
    QCOMPARE(again.clipboards, 0);
    QCOMPARE(everything(), once);

    // The same copy under another uuid (exported from another machine's history of the same
    // items): same clipboard, same millisecond, same bytes is present too.
    const QString renamed = files_.filePath("renamed.brimble-history");
    QVERIFY(QFile::copy(exported_, renamed));
    QVERIFY(sql(renamed, "UPDATE item SET uuid = 'X-' || uuid"));
    const auto renamedImport = HistoryArchive::importHistory(store(), renamed);
    QVERIFY(renamedImport.ok);
    QCOMPARE(renamedImport.items, 0);
    QCOMPARE(everything(), once);

    // A different byte is a different item: added, and nothing else changes.
    QVERIFY(sql(renamed, "UPDATE representation SET data = CAST('other' AS BLOB) WHERE item_id = "
                         "(SELECT id FROM item WHERE created = 1700000003000)"));
    const auto changed = HistoryArchive::importHistory(store(), renamed);
    QVERIFY(changed.ok);
    QCOMPARE(changed.items, 1);
    QCOMPARE(itemCount(), once.size() + 1);
}

void TstHistoryArchive::exportNeverReplacesAFile()
{
    TestHome home;
    fillHistory();
    QTemporaryDir folder;
    const QString path = folder.filePath("taken.brimble-history");
    writeBytes(path, "keep me");
    const auto result = HistoryArchive::exportHistory(store(), path);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QStringLiteral("already exists")), qPrintable(result.error));
    QCOMPARE(fileBytes(path), QByteArray("keep me"));
    // No temporary file is left behind either way.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"taken.brimble-history"});

    // One clipboard only.
    const auto work = HistoryArchive::exportHistory(store(), folder.filePath("work.brimble-history"),
                                                    clipboardOf(QStringLiteral("7D1A0C55-0000-4000-8000-00000000A0A0")));
    QVERIFY(work.ok);
    QCOMPARE(work.items, 1);
    QCOMPARE(work.clipboards, 1);
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);

    // A folder that cannot be written: told, nothing made.
    const auto nowhere = HistoryArchive::exportHistory(store(), QStringLiteral("/proc/none/x.brimble-history"));
    QVERIFY(!nowhere.ok);
    QVERIFY2(nowhere.error.startsWith(QStringLiteral("Could not write /proc/none/x.brimble-history")),
             qPrintable(nowhere.error));
}

void TstHistoryArchive::refusesDamagedOrHostileFiles_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing" << "Could not open";
    QTest::newRow("empty") << "empty" << "is not a Brimble history export";
    QTest::newRow("random bytes") << "random" << "is not a Brimble history export";
    QTest::newRow("random pages after a header") << "random-pages" << "is damaged or was altered";
    QTest::newRow("truncated") << "truncated" << "is damaged or was altered";
    QTest::newRow("a history, not an export") << "history" << "is not a Brimble history export";
    QTest::newRow("newer format") << "UPDATE-PRAGMA user_version = 2" << "newer Brimble (format 2)";
    QTest::newRow("format 0") << "UPDATE-PRAGMA user_version = 0" << "(format version 0)";
    QTest::newRow("trigger") << "UPDATE-CREATE TRIGGER t AFTER INSERT ON item BEGIN DELETE FROM item; END"
                             << "its tables are not the export's";
    QTest::newRow("view over a table's name")
        << "UPDATE-ALTER TABLE item RENAME TO item_; CREATE VIEW item AS SELECT * FROM item_"
        << "its tables are not the export's";
    QTest::newRow("a NULL under a schema that says NOT NULL")
        << "null-data" << "is damaged or was altered";
    QTest::newRow("a number for content") << "UPDATE-UPDATE representation SET data = 42"
                                          << "a representation with a bad value or size";
    QTest::newRow("text for a date") << "UPDATE-UPDATE item SET created = 'yesterday'" << "an item with a bad value";
    QTest::newRow("a date past 9999") << "UPDATE-UPDATE item SET created = 253402300800000"
                                      << "an item with a bad value";
    QTest::newRow("content of no item")
        << "UPDATE-INSERT INTO representation(item_id, part, position, type, data) VALUES(999, 0, 0, 'x', x'00')"
        << "a representation with a bad value or size";
    QTest::newRow("an item of no clipboard") << "UPDATE-UPDATE item SET clipboard_id = 999"
                                             << "an item with a bad value";
    QTest::newRow("an item without content")
        << "UPDATE-DELETE FROM representation WHERE item_id = (SELECT min(id) FROM item)"
        << "an item without content";
    QTest::newRow("an item twice") << "UPDATE-UPDATE item SET uuid = 'same'" << "an item twice";
    QTest::newRow("a huge title") << "UPDATE-UPDATE clipboard SET title = printf('%.2000c', 'x')"
                                  << "a clipboard with a bad value";
    QTest::newRow("a path with ..")
        << "UPDATE-UPDATE item SET app_path = '/usr/share/applications/../../../etc/shadow'"
        << "an application path that is not plainly absolute";
    QTest::newRow("a relative path") << "UPDATE-UPDATE item SET app_path = 'shadow.desktop'"
                                     << "an application path that is not plainly absolute";
    QTest::newRow("a blob whose record claims more than it holds") << "lying-size" << "is damaged or was altered";
    QTest::newRow("no format line") << "UPDATE-DELETE FROM archive WHERE key = 'format'" << "no format line";
}

void TstHistoryArchive::refusesDamagedOrHostileFiles()
{
    QFETCH(QString, damage);
    QFETCH(QString, message);
    makeExport();
    const QString path = files_.filePath(QStringLiteral("damaged-%1.brimble-history").arg(QTest::currentDataTag()).replace(' ', '-'));
    QFile::remove(path);
    if (damage == "empty") {
        writeBytes(path, {});
    } else if (damage == "random") {
        QByteArray bytes(65536, 0);
        QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        writeBytes(path, bytes);
    } else if (damage == "random-pages") {
        QByteArray bytes = fileBytes(exported_).left(100);
        QByteArray rest(65536, 0);
        QRandomGenerator(9).fillRange(reinterpret_cast<quint32*>(rest.data()), rest.size() / 4);
        writeBytes(path, bytes + rest);
    } else if (damage == "truncated") {
        const QByteArray bytes = fileBytes(exported_);
        writeBytes(path, bytes.left(bytes.size() / 2));
    } else if (damage == "history") {
        TestHome home;
        fillHistory();
        store().save();
        QVERIFY(QFile::copy(home.databasePath(), path));
    } else if (damage == "null-data") {
        // The schema text says NOT NULL, the table was made without it and holds a NULL.
        QVERIFY(QFile::copy(exported_, path));
        QVERIFY(sql(path, "PRAGMA writable_schema = ON;"
                          "UPDATE sqlite_master SET sql = replace(sql, 'data BLOB NOT NULL', 'data BLOB') "
                          "WHERE name = 'representation';"));
        QVERIFY(sql(path, "UPDATE representation SET data = NULL WHERE id = 1"));
        QVERIFY(sql(path, "PRAGMA writable_schema = ON;"
                          "UPDATE sqlite_master SET sql = replace(sql, 'data BLOB)', 'data BLOB NOT NULL)') "
                          "WHERE name = 'representation';"));
    } else if (damage == "lying-size") {
        // A 300-byte blob of a type found nowhere else; its record's serial type (2 * 300 + 12,
        // the varint 84 64) is made to claim 8185 bytes (ff 7e) in place.
        QVERIFY(QFile::copy(exported_, path));
        QVERIFY(sql(path, "INSERT INTO representation(item_id, part, position, type, data) "
                          "VALUES((SELECT min(id) FROM item), 5, 0, 'application/x-lying-size', zeroblob(300))"));
        QByteArray bytes = fileBytes(path);
        const QByteArray marker = QByteArray("\x3d\x84\x64", 3); // 24-byte text, then the blob
        QCOMPARE(bytes.count(marker), 1);
        const qsizetype at = bytes.indexOf(marker);
        bytes[at + 1] = char(0xff);
        bytes[at + 2] = char(0x7e);
        writeBytes(path, bytes);
    } else if (damage.startsWith("UPDATE-")) {
        QVERIFY(QFile::copy(exported_, path));
        QVERIFY(sql(path, damage.mid(7).toUtf8()));
    }

    TestHome home;
    store().ensureDefaultCategory();
    store().insertPasteInf(itemOf(textOf(QStringLiteral("already here")), 1600000000000));
    const QList<Held> before = everything();
    const int clipboards = int(store().fetchCategories().size());
    int told = 0;
    const int key = store().addChangeObserver([&](const HistoryChange&) { ++told; });
    const auto result = HistoryArchive::importHistory(store(), path);
    store().removeChangeObserver(key);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(message), qPrintable(result.error));
    QVERIFY2(result.error.contains(path), qPrintable(result.error));
    QCOMPARE(told, 0);
    QCOMPARE(everything(), before);
    QCOMPARE(store().fetchCategories().size(), clipboards);
}

void TstHistoryArchive::refusesAnOversizedFileUnread()
{
    // A file that claims more than any history holds is refused by its size, before a page of
    // it is read; sparse, so it costs no disk.
    const QString path = files_.filePath("huge.brimble-history");
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray("SQLite format 3\0", 16));
        QVERIFY(file.resize(HistoryArchive::kMaxFileBytes + 1));
    }
    TestHome home;
    store().ensureDefaultCategory();
    const auto result = HistoryArchive::importHistory(store(), path);
    QVERIFY(!result.ok);
    QVERIFY2(result.error.contains(QStringLiteral("more than the")), qPrintable(result.error));
    QCOMPARE(itemCount(), 0);
    QFile::remove(path);
}

void TstHistoryArchive::failedBatchWritesNothing()
{
    TestHome home;
    store().ensureDefaultCategory();
    int told = 0;
    const int key = store().addChangeObserver([&](const HistoryChange&) { ++told; });
    // A block that gives up after writing rolls back what it wrote, and nobody hears of it.
    QVERIFY(!store().performAtomically([] {
        store().insertPasteInf(itemOf(textOf(QStringLiteral("half")), 1600000000000));
        return false;
    }));
    QCOMPARE(told, 0);
    QCOMPARE(itemCount(), 0);
    // A store operation in it that fails (here: a uuid taken) fails the whole batch.
    const PasteInfModel first = itemOf(textOf(QStringLiteral("first")), 1600000000000);
    store().insertPasteInf(first);
    told = 0;
    QVERIFY(!store().performAtomically([&] {
        store().insertPasteInf(itemOf(textOf(QStringLiteral("new")), 1600000001000));
        store().insertPasteInf(first);
        return true;
    }));
    QCOMPARE(told, 0);
    QCOMPARE(itemCount(), 1);
    store().removeChangeObserver(key);
}

QTEST_GUILESS_MAIN(TstHistoryArchive)
#include "tst_historyarchive.moc"
