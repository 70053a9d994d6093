// Editing an item's text: what the editor gets of each kind of item, the item an edit makes,
// and how it is stored at the top of a clipboard without touching the item it came from.
#include "TestSupport.h"

#include "model/CoreDataManager.h"
#include "model/Localized.h"
#include "model/PasteInfEdit.h"
#include "platform/PasteboardTypes.h"

#include <QTest>

#include <future>
#include <mutex>

Q_DECLARE_METATYPE(PasteboardItem)

namespace {

PasteInfModel captured(const PasteboardItem& item)
{
    PasteInfModel model = PasteInfModel::capture(PasteboardItems{item}, item.types(), nullptr);
    model.categoryUUID = kDefaultCategoryUUID;
    return model;
}

bool insertAtTop(const PasteInfModel& model)
{
    std::promise<bool> committed;
    store().insertPasteInfAtTop(model, [&](bool ok) { committed.set_value(ok); });
    return committed.get_future().get();
}

} // namespace

class TestPasteInfEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localized::install(); }
    void textOfEachKind_data();
    void textOfEachKind();
    void aSecretIsNotHandedOut();
    void aTextTooLongIsNotOpened();
    void theEditIsACopyFromTheSameApplication();
    void savedAtTheTopWithTheOriginalAsItWas();
};

void TestPasteInfEdit::textOfEachKind_data()
{
    QTest::addColumn<PasteboardItem>("item");
    QTest::addColumn<QString>("text"); // empty: refused
    QTest::addColumn<bool>("formattingDropped");
    QTest::addColumn<int>("refusal");
    using R = PasteInfEdit::Refusal;
    QTest::newRow("plain text") << PasteboardItem({{PasteboardType::string, QByteArray("plain\twords\n")}})
                                << "plain\twords\n"
                                << false << -1;
    QTest::newRow("link") << PasteboardItem({{PasteboardType::string, QByteArray("https://example.org")}})
                          << "https://example.org" << false << -1;
    QTest::newRow("html with its text")
        << PasteboardItem({{PasteboardType::html, QByteArray("<b>bold</b> words")},
                           {PasteboardType::string, QByteArray("bold words")}})
        << "bold words" << true << -1;
    QTest::newRow("html alone") << PasteboardItem(
                                       {{PasteboardType::html, QByteArray("<p>only <i>html</i></p>")}})
                                << "only html" << true << -1;
    QTest::newRow("rtf") << PasteboardItem({{PasteboardType::rtf, QByteArray("{\\rtf1 {\\b rich} text}")},
                                            {PasteboardType::string, QByteArray("rich text")}})
                         << "rich text" << true << -1;
    QTest::newRow("image") << PasteboardItem({{PasteboardType::png, pngOf(QSize(3, 3))}}) << QString()
                           << false << int(R::image);
    QTest::newRow("files") << PasteboardItem({{PasteboardType::fileURL, QByteArray("file:///tmp/a.txt\r\n")}})
                           << QString() << false << int(R::file);
    // RTF without a text never classifies as rich text.
    QTest::newRow("rtf alone") << PasteboardItem(
                                      {{PasteboardType::rtf, QByteArray("{\\rtf1 {\\b rich} text}")}})
                               << QString() << false << int(R::noText);
    QTest::newRow("unknown") << PasteboardItem(
                                    {{QStringLiteral("application/x-opaque"), QByteArray("\x01\x02")}})
                             << QString() << false << int(R::noText);
}

void TestPasteInfEdit::textOfEachKind()
{
    QFETCH(PasteboardItem, item);
    QFETCH(QString, text);
    QFETCH(bool, formattingDropped);
    QFETCH(int, refusal);
    PasteInfModel model = captured(item);
    const auto editable = PasteInfEdit::editableText(model, nullptr);
    if (refusal >= 0) {
        QVERIFY(std::holds_alternative<PasteInfEdit::Refusal>(editable));
        QCOMPARE(int(std::get<PasteInfEdit::Refusal>(editable)), refusal);
        QVERIFY(!PasteInfEdit::isEditable(model.displayType, false));
        return;
    }
    QVERIFY(std::holds_alternative<PasteInfEdit::EditableText>(editable));
    QCOMPARE(std::get<PasteInfEdit::EditableText>(editable).text.trimmed(), text.trimmed());
    QCOMPARE(std::get<PasteInfEdit::EditableText>(editable).formattingDropped, formattingDropped);
    // What the menu decides from the classification agrees.
    QVERIFY(PasteInfEdit::isEditable(model.displayType, false));
    QVERIFY(!PasteInfEdit::isEditable(model.displayType, true));
}

void TestPasteInfEdit::aSecretIsNotHandedOut()
{
    PasteInfModel model = captured(PasteboardItem({{PasteboardType::string, QByteArray("ghp_x")}}));
    model.secretKind = SecretKind::AccessToken;
    const auto editable = PasteInfEdit::editableText(model, nullptr);
    QVERIFY(std::holds_alternative<PasteInfEdit::Refusal>(editable));
    QCOMPARE(std::get<PasteInfEdit::Refusal>(editable), PasteInfEdit::Refusal::secret);
    QVERIFY(!PasteInfEdit::isEditable(std::nullopt, false));
}

// A line of megabytes would stall the panel's text box: it is refused with a reason, a text of
// the limit is not.
void TestPasteInfEdit::aTextTooLongIsNotOpened()
{
    PasteInfModel huge =
        captured(PasteboardItem({{PasteboardType::string, QByteArray(10 << 20, 'x')}}));
    auto editable = PasteInfEdit::editableText(huge, nullptr);
    QVERIFY(std::holds_alternative<PasteInfEdit::Refusal>(editable));
    QCOMPARE(std::get<PasteInfEdit::Refusal>(editable), PasteInfEdit::Refusal::tooLong);
    PasteInfModel longest =
        captured(PasteboardItem({{PasteboardType::string, QByteArray(PasteInfEdit::kMaxEditableLength, 'x')}}));
    editable = PasteInfEdit::editableText(longest, nullptr);
    QVERIFY(std::holds_alternative<PasteInfEdit::EditableText>(editable));
    QVERIFY(LocalizedEditor::tooLong(PasteInfEdit::kMaxEditableLength).contains(QStringLiteral("262")));
}

void TestPasteInfEdit::theEditIsACopyFromTheSameApplication()
{
    PasteInfModel original = captured(PasteboardItem(
        {{PasteboardType::html, QByteArray("<b>x</b>")}, {PasteboardType::string, QByteArray("x")}}));
    original.categoryUUID = QStringLiteral("work");
    original.appName = QStringLiteral("Text Editor");
    original.appBundleUrl = QStringLiteral("/usr/share/applications/org.example.Editor.desktop");
    original.appBundleIdentifier = QStringLiteral("org.example.Editor");
    original.headerBgColor = QColor(10, 20, 30);
    const QDateTime date = QDateTime::currentDateTimeUtc();

    const PasteInfModel edited = PasteInfEdit::editedItem(original, QStringLiteral("grüße\nx"), date);
    QVERIFY(edited.uuid && edited.uuid != original.uuid);
    QCOMPARE(edited.date, date);
    QCOMPARE(edited.categoryUUID, original.categoryUUID);
    QCOMPARE(edited.appName, original.appName);
    QCOMPARE(edited.appBundleUrl, original.appBundleUrl);
    QCOMPARE(edited.appBundleIdentifier, original.appBundleIdentifier);
    QCOMPARE(edited.headerBgColor, original.headerBgColor);
    // Plain text only, as a copy of that text is stored.
    QCOMPARE(edited.types, QStringList{PasteboardType::string});
    QCOMPARE(edited.pasteboardItems()->first().dataForType(PasteboardType::string),
             QByteArray("gr\xc3\xbc\xc3\x9f"
                        "e\nx"));
    QCOMPARE(edited.firstPlainText, QStringLiteral("grüße\nx"));
    QVERIFY(!edited.secretKind);

    // A text shaped like a secret is one, as its copy would be.
    const QString key =
        QStringLiteral("-----BEGIN OPENSSH PRIVATE KEY-----\n"
                       "b3BlbnNzaC1rZXktdjEAAAAABG5vbmUAAAAEbm9uZQAAAAAAAAABAAAAMwAAAAtzc2gtZW\n"
                       "-----END OPENSSH PRIVATE KEY-----\n");
    QCOMPARE(PasteInfEdit::editedItem(original, key, date).secretKind, std::optional(SecretKind::PrivateKey));
}

void TestPasteInfEdit::savedAtTheTopWithTheOriginalAsItWas()
{
    TestHome home;
    store().ensureDefaultCategory();
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // The newest item is dated ahead of the clock (moved to the top after a clock change).
    PasteInfModel original = textCapture("draft", now.addSecs(-60));
    store().insertPasteInf(original);
    store().insertPasteInf(textCapture("from the future", now.addSecs(3600)));
    store().waitForQueued();
    QList<HistoryChange> changes;
    std::mutex mutex;
    const int observer = store().addChangeObserver([&](const HistoryChange& change) {
        std::lock_guard lock(mutex);
        changes.append(change);
    });

    const PasteInfModel edited = PasteInfEdit::editedItem(original, QStringLiteral("final"), now);
    QVERIFY(insertAtTop(edited));
    PasteCategoryInfModel history;
    history.uuid = kDefaultCategoryUUID;
    const QList<PasteInfModel> listed = store().fetchPasteInfs(history);
    QCOMPARE(listed.size(), 3);
    QCOMPARE(listed.first().uuid, edited.uuid);
    QVERIFY(listed.first().date > listed.at(1).date);
    QCOMPARE(store().fetchPlainText(edited.uuid.value()), QStringLiteral("final"));
    // The original: the same uuid, date and text.
    const std::optional<PasteInfModel> kept = store().fetchPasteInf(original.uuid.value());
    QVERIFY(kept);
    QCOMPARE(kept->date, original.date);
    QCOMPARE(store().fetchPlainText(original.uuid.value()), QStringLiteral("draft"));
    {
        std::lock_guard lock(mutex);
        QCOMPARE(changes.size(), 1);
        QCOMPARE(changes.first().kind, HistoryChange::Kind::AddedToTop);
        QCOMPARE(changes.first().categoryUuid, kDefaultCategoryUUID);
    }
    store().removeChangeObserver(observer);

    // A model that names no clipboard is refused, and nothing is written.
    PasteInfModel nowhere = edited;
    nowhere.uuid = QStringLiteral("another");
    nowhere.categoryUUID.reset();
    QVERIFY(!insertAtTop(nowhere));
    QCOMPARE(store().countPasteInfs(history), 3);
}

QTEST_GUILESS_MAIN(TestPasteInfEdit)
#include "tst_pasteinfedit.moc"
