// The clipboard monitor and write-back against the in-process fakes and a real store.
#include "TestSupport.h"

#include "common/Log.h"
#include "model/CoreDataManager.h"
#include "model/Preferences.h"
#include "pasteboard/KeyBoardEventSimu.h"
#include "pasteboard/PasteBoard.h"
#include "platform/PasteboardTypes.h"
#include "platform/SelectionClipboard.h"
#include "platform/fake/FakeClipboard.h"
#include "platform/fake/FakeKeySynthesizer.h"
#include "platform/fake/FakeWorkspace.h"

#include <QTest>

Q_DECLARE_METATYPE(QList<PasteInfModel>)
Q_DECLARE_METATYPE(QList<QStringList>)
Q_DECLARE_METATYPE(Workspace::Activation)
Q_DECLARE_METATYPE(PasteOutcome::Status)

namespace {
PasteboardItem textItem(const QByteArray& text, const QString& type = QStringLiteral("UTF8_STRING"))
{
    PasteboardItem item;
    item.setData(type, text);
    return item;
}

RunningApplicationRef app(const QString& identifier, const QString& name = QStringLiteral("App"))
{
    auto record = std::make_shared<RunningApplication>();
    record->windowId = 42;
    record->processId = 4242;
    record->localizedName = name;
    record->bundlePath = "/usr/share/applications/" + identifier + ".desktop";
    record->bundleIdentifier = identifier;
    return record;
}

PasteCategoryInfModel defaultClipboard()
{
    PasteCategoryInfModel clipboard;
    clipboard.uuid = kDefaultCategoryUUID;
    return clipboard;
}

QList<PasteInfModel> stored()
{
    return store().fetchPasteInfs(defaultClipboard());
}
} // namespace

class TestPasteBoardMonitor : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();

    void contentPresentAtLaunchIsNotRecorded();
    void repeatsInARowAreRecordedOnce();
    void repeatIsTheSameContentInEveryRepresentation();
    void textUnderBothUtf8NamesIsStoredOnce();
    void announcedChangesAreEachRecordedInOrder();
    void ticksOnlyWhileAnAnnouncedChangeIsUnread();
    void oversizedAndEmptyCopiesAreSkippedForGood();
    void pausedCopiesAreSkippedForGood();
    void ignoredApplications_data();
    void ignoredApplications();
    void sourceIsTheClipboardOwnerFirst();
    void ownAndSecretCopiesAreNotRecorded_data();
    void ownAndSecretCopiesAreNotRecorded();
    void secretCopiesFollowThePreference_data();
    void secretCopiesFollowThePreference();
    void unreadableCopyIsRetriedUntilRead();

    void writeBackOffers_data();
    void writeBackOffers();
    void writeBackIsNotRecordedAgain();
    void modelsWithoutContentAreSkipped();
    void pasteKeyOnlyIntoItsWindowWhenTrusted_data();
    void pasteKeyOnlyIntoItsWindowWhenTrusted();
    void terminalsGetThePrimarySelection();

private:
    void tick();

    std::unique_ptr<TestHome> home_;
    std::unique_ptr<FakeClipboard> clipboard_;
    std::unique_ptr<FakeWorkspace> workspace_;
    std::unique_ptr<FakeKeySynthesizer> keys_;
    std::unique_ptr<KeyBoardEventSimu> keyboard_;
    std::unique_ptr<PasteBoard> board_;
    RunningApplicationRef current_;
};

void TestPasteBoardMonitor::init()
{
    home_ = std::make_unique<TestHome>();
    // One second per capture, so the history order is the copy order.
    auto next = std::make_shared<QDateTime>(QDateTime::currentDateTimeUtc());
    store().setClock([next] {
        *next = next->addSecs(1);
        return *next;
    });
    clipboard_ = std::make_unique<FakeClipboard>();
    workspace_ = std::make_unique<FakeWorkspace>();
    keys_ = std::make_unique<FakeKeySynthesizer>();
    keyboard_ = std::make_unique<KeyBoardEventSimu>(keys_.get(), clipboard_.get(), home_->preferences());
    current_ = nullptr;
    board_ = std::make_unique<PasteBoard>(home_->store(), home_->preferences(), clipboard_.get(),
                                          workspace_.get(), keyboard_.get(), [this] { return current_; });
    board_->waitForIdle();
}

void TestPasteBoardMonitor::cleanup()
{
    board_.reset();
    keyboard_.reset();
    home_.reset();
}

void TestPasteBoardMonitor::tick()
{
    board_->checkForChangesInPasteboard();
    board_->waitForIdle();
    store().waitForQueued();
}

void TestPasteBoardMonitor::contentPresentAtLaunchIsNotRecorded()
{
    clipboard_->setContents({textItem("before launch")});
    board_ = std::make_unique<PasteBoard>(home_->store(), home_->preferences(), clipboard_.get(),
                                          workspace_.get(), keyboard_.get(), [this] { return current_; });
    tick();
    QCOMPARE(stored().size(), 0);
}

void TestPasteBoardMonitor::repeatsInARowAreRecordedOnce()
{
    for (const char* text : {"A", "A", "B", "A"}) {
        clipboard_->setContents({textItem(text)});
        tick();
    }
    const QList<PasteInfModel> items = stored();
    QCOMPARE(items.size(), 3);
    QStringList texts;
    for (const PasteInfModel& item : items)
        texts << QString::fromUtf8(item.pasteboardItems()->first().dataForType("UTF8_STRING").value());
    QCOMPARE(texts, (QStringList{"A", "B", "A"}));
}

void TestPasteBoardMonitor::repeatIsTheSameContentInEveryRepresentation()
{
    // The same text first, other markup later: two copies.
    PasteboardItem first = textItem("same");
    first.setData("text/html", "<b>one</b>");
    PasteboardItem second = textItem("same");
    second.setData("text/html", "<b>two</b>");
    // The same wrapper first, other text: two copies.
    const PasteboardItem third({{"text/html", "<meta charset=utf-8>"}, {"UTF8_STRING", "third"}});
    const PasteboardItem fourth({{"text/html", "<meta charset=utf-8>"}, {"UTF8_STRING", "fourth"}});
    // Everything the same, offered in another order: a repeat.
    const PasteboardItem fourthAgain({{"UTF8_STRING", "fourth"}, {"text/html", "<meta charset=utf-8>"}});
    Log::Capture log;
    for (const PasteboardItem& item : {first, second, third, fourth, fourthAgain}) {
        clipboard_->setContents({item});
        tick();
    }
    const QList<PasteInfModel> items = stored();
    QCOMPARE(items.size(), 4);
    QCOMPARE(items.at(2).pasteboardItems()->first().dataForType("text/html"), QByteArray("<b>two</b>"));
    QCOMPARE(log.count("dumplicate: ignore this paste"), 1);
}

void TestPasteBoardMonitor::textUnderBothUtf8NamesIsStoredOnce()
{
    clipboard_->setContents({PasteboardItem({{"text/plain;charset=utf-8", "once"},
                                             {"UTF8_STRING", "once"},
                                             {"STRING", "once"},
                                             {"text/html", "<i>once</i>"}})});
    tick();
    const QList<PasteInfModel> items = stored();
    QCOMPARE(items.size(), 1);
    const QStringList kept{"text/plain;charset=utf-8", "text/html"};
    QCOMPARE(items.first().types, std::optional<QStringList>(kept));
    QCOMPARE(items.first().pasteboardItems()->first().types(), kept);

    // Written back, the one text is offered under every plain-text name again.
    board_->paste(items, false, false);
    board_->waitForIdle();
    const PasteboardItem offered = SelectionClipboard::mergeForWriting(clipboard_->writes().last());
    for (const QString& name : PasteboardType::plainTextNames)
        QCOMPARE(offered.dataForType(name), std::optional<QByteArray>("once"));
}

void TestPasteBoardMonitor::announcedChangesAreEachRecordedInOrder()
{
    board_.reset();
    clipboard_->setAnnouncing(true);
    board_ = std::make_unique<PasteBoard>(home_->store(), home_->preferences(), clipboard_.get(),
                                          workspace_.get(), keyboard_.get(), [this] { return current_; });
    // No tick: each change is read as it is announced, before the next one replaces it.
    QStringList copied;
    for (int i = 0; i < 40; ++i) {
        copied.prepend(QString::number(i));
        clipboard_->setContents({textItem(copied.first().toUtf8())});
    }
    board_->waitForIdle();
    store().waitForQueued();
    QStringList texts;
    for (const PasteInfModel& item : stored())
        texts << item.pasteboardItems()->first().plainString().value_or(QString());
    QCOMPARE(texts, copied);
}

void TestPasteBoardMonitor::ticksOnlyWhileAnAnnouncedChangeIsUnread()
{
    QVERIFY(board_->needsTicks()); // a clipboard that announces nothing is polled
    board_.reset();
    clipboard_->setAnnouncing(true);
    board_ = std::make_unique<PasteBoard>(home_->store(), home_->preferences(), clipboard_.get(),
                                          workspace_.get(), keyboard_.get(), [this] { return current_; });
    std::atomic<int> retries{0};
    board_->setRetryRequest([&] { ++retries; });
    QVERIFY(!board_->needsTicks());

    clipboard_->setUnreadableTypes({"UTF8_STRING"});
    clipboard_->setContents({textItem("refused at first")});
    QCOMPARE(retries.load(), 1);
    QVERIFY(board_->needsTicks());
    tick(); // asks again: still refused
    QVERIFY(board_->needsTicks());

    clipboard_->setUnreadableTypes({});
    tick();
    QVERIFY(!board_->needsTicks());
    QCOMPARE(stored().size(), 1);
    QCOMPARE(retries.load(), 2);
}

void TestPasteBoardMonitor::oversizedAndEmptyCopiesAreSkippedForGood()
{
    clipboard_->setMaxItemBytes(1000);
    Log::Capture log;
    clipboard_->setContents(
        {PasteboardItem({{"image/png", QByteArray(600, 'x')}, {"text/html", QByteArray(600, 'y')}})});
    tick();
    tick();
    QCOMPARE(log.count("copy larger than 256 MB, not recorded"), 1);
    clipboard_->setContents({PasteboardItem({{"UTF8_STRING", ""}, {"text/html", ""}})});
    tick();
    tick();
    QVERIFY(log.contains("empty copy, not recorded"));
    // Each was read once, not again on every tick.
    QCOMPARE(clipboard_->reads().size(), 2);
    QCOMPARE(stored().size(), 0);
}

void TestPasteBoardMonitor::pausedCopiesAreSkippedForGood()
{
    preferences().setPauseRecording(true);
    Log::Capture log;
    clipboard_->setContents({textItem("secret plan")});
    tick();
    QVERIFY(log.contains("paste board: pause recording, ignore current change"));
    preferences().setPauseRecording(false);
    tick();
    QCOMPARE(stored().size(), 0);
    clipboard_->setContents({textItem("after")});
    tick();
    QCOMPARE(stored().size(), 1);
}

void TestPasteBoardMonitor::ignoredApplications_data()
{
    QTest::addColumn<QString>("rule");
    QTest::addColumn<QString>("owner");
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("ownedByActive");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("owner ignored") << "org.example.Vault"
                                   << "org.example.Vault"
                                   << "org.example.Editor" << true << false;
    QTest::newRow("remembered app ignored") << "org.example.Vault"
                                            << ""
                                            << "org.example.Vault" << true << false;
    QTest::newRow("nil rule, no app") << "nil"
                                      << ""
                                      << "" << true << false;
    QTest::newRow("other app recorded") << "org.example.Vault"
                                        << ""
                                        << "org.example.Editor" << true << true;
    QTest::newRow("owner wins over remembered") << "org.example.Editor"
                                                << "org.example.Vault"
                                                << "org.example.Editor" << true << true;
    // A script copying while an ignored application is in front.
    QTest::newRow("windowless owner is not the app in front") << "org.example.Vault"
                                                              << ""
                                                              << "org.example.Vault" << false << true;
    QTest::newRow("windowless owner is \"nil\"") << "nil"
                                                 << ""
                                                 << "org.example.Editor" << false << false;
}

void TestPasteBoardMonitor::ignoredApplications()
{
    QFETCH(QString, rule);
    QFETCH(QString, owner);
    QFETCH(QString, current);
    QFETCH(bool, ownedByActive);
    QFETCH(bool, recorded);
    IgnoredAppInfModel model;
    model.bundleIdentifier = rule;
    board_->setIgnoredApps({model});
    workspace_->setClipboardOwnerApplication(owner.isEmpty() ? nullptr : app(owner));
    workspace_->setClipboardOwnedByActiveApplication(ownedByActive);
    current_ = current.isEmpty() ? nullptr : app(current);

    Log::Capture log;
    clipboard_->setContents({textItem("copied")});
    tick();
    QCOMPARE(stored().size(), recorded ? 1 : 0);
    if (!recorded)
        QVERIFY(log.contains("ignore app: " + rule));
    else if (!ownedByActive && owner.isEmpty())
        QVERIFY(!stored().first().appBundleIdentifier);
}

void TestPasteBoardMonitor::sourceIsTheClipboardOwnerFirst()
{
    workspace_->setClipboardOwnerApplication(app("org.example.Vault", "Vault"));
    current_ = app("org.example.Editor", "Editor");
    clipboard_->setContents({textItem("from the vault")});
    tick();
    workspace_->setClipboardOwnerApplication(nullptr);
    clipboard_->setContents({textItem("from the editor")});
    tick();

    const QList<PasteInfModel> items = stored();
    QCOMPARE(items.size(), 2);
    QCOMPARE(items.at(1).appName, std::optional<QString>("Vault"));
    QCOMPARE(items.at(1).appBundleIdentifier, std::optional<QString>("org.example.Vault"));
    QCOMPARE(items.at(0).appName, std::optional<QString>("Editor"));
    QCOMPARE(items.at(0).appBundleUrl,
             std::optional<QString>("/usr/share/applications/org.example.Editor.desktop"));
}

void TestPasteBoardMonitor::ownAndSecretCopiesAreNotRecorded_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("readable");
    QTest::addColumn<bool>("recorded");
    QTest::newRow("marker") << PasteboardType::marker << PasteboardType::marker.toUtf8() << true << false;
    QTest::newRow("secret hint") << "x-kde-passwordManagerHint" << QByteArray("secret") << true << false;
    QTest::newRow("old-style secret hint")
        << "text/x-kde-passwordManagerHint" << QByteArray("secret") << true << false;
    QTest::newRow("hint that cannot be read")
        << "x-kde-passwordManagerHint" << QByteArray("public") << false << false;
    QTest::newRow("hint that is not secret")
        << "x-kde-passwordManagerHint" << QByteArray("public") << true << true;
}

void TestPasteBoardMonitor::ownAndSecretCopiesAreNotRecorded()
{
    QFETCH(QString, type);
    QFETCH(QByteArray, value);
    QFETCH(bool, readable);
    QFETCH(bool, recorded);
    PasteboardItem item = textItem("hunter2");
    item.setData(type, value);
    if (!readable)
        clipboard_->setUnreadableTypes({type});
    clipboard_->setContents({item});
    tick();
    tick();
    QCOMPARE(stored().size(), recorded ? 1 : 0);
    // Settled at once, and a secret is never read.
    QCOMPARE(clipboard_->reads().size(), type == PasteboardType::marker ? 0 : recorded ? 2 : 1);
    if (!recorded)
        for (const QStringList& read : clipboard_->reads())
            QVERIFY(!read.contains("UTF8_STRING"));
}

void TestPasteBoardMonitor::secretCopiesFollowThePreference_data()
{
    QTest::addColumn<qint64>("lifetime");
    QTest::addColumn<bool>("withImage");
    QTest::addColumn<bool>("recorded");
    QTest::addColumn<bool>("secret");
    QTest::newRow("removed after a while") << Preferences::defaultSecretLifetime << false << true << true;
    QTest::newRow("kept") << Preferences::secretKept << false << true << true;
    QTest::newRow("never recorded") << Preferences::secretNeverRecorded << false << false << true;
    // An image with a caption that looks like a token is an image.
    QTest::newRow("beside an image") << Preferences::secretNeverRecorded << true << true << false;
}

void TestPasteBoardMonitor::secretCopiesFollowThePreference()
{
    QFETCH(qint64, lifetime);
    QFETCH(bool, withImage);
    QFETCH(bool, recorded);
    QFETCH(bool, secret);
    preferences().setSecretLifetime(lifetime);
    Log::Capture log;
    PasteboardItem item = textItem("ghp_0123456789abcdefghijABCDEFGHIJ012345");
    if (withImage)
        item.setData(PasteboardType::png, pngOf(QSize(4, 4)));
    clipboard_->setContents({item});
    tick();
    const QList<PasteInfModel> items = stored();
    QCOMPARE(items.size(), recorded ? 1 : 0);
    QCOMPARE(log.count("secret copy (access_token), not recorded"), recorded ? 0 : 1);
    if (recorded)
        QCOMPARE(items.first().secretKind,
                 secret ? std::optional(SecretKind::AccessToken) : std::optional<SecretKind>());
}

void TestPasteBoardMonitor::unreadableCopyIsRetriedUntilRead()
{
    Log::Capture log;
    clipboard_->setStalled(true);
    clipboard_->setContents({textItem("slow owner")});
    tick();
    // The owner lists its types now but refuses every one of them.
    clipboard_->setStalled(false);
    clipboard_->setUnreadableTypes({"UTF8_STRING"});
    tick();
    tick();
    QCOMPARE(stored().size(), 0);
    QCOMPARE(log.count("clipboard content could not be read"), 1);
    clipboard_->setUnreadableTypes({});
    tick();
    QCOMPARE(stored().size(), 1);
}

void TestPasteBoardMonitor::writeBackOffers_data()
{
    QTest::addColumn<QList<PasteInfModel>>("models");
    QTest::addColumn<bool>("plain");
    QTest::addColumn<QList<QStringList>>("expectedTypes");
    QTest::addColumn<QByteArray>("expectedText");

    auto model = [](PasteboardItems items, std::optional<PasteInfoDisplayType> type,
                    std::optional<QString> pbType = {}) {
        PasteInfModel m = PasteInfModel::capture(items, items.first().types(), nullptr);
        m.displayType = type;
        m.displayPasteBoardType = pbType;
        return m;
    };
    const QStringList plainTypes = QStringList{PasteboardType::marker} + PasteboardType::stringReadOrder;

    PasteboardItem rich;
    rich.setData("text/rtf", "{\\rtf1 hi}");
    rich.setData("UTF8_STRING", "hi");
    QTest::newRow("all representations plus the marker")
        << QList<PasteInfModel>{model({rich}, PasteInfoDisplayType::RichTextFormat)} << false
        << QList<QStringList>{{"text/rtf", "UTF8_STRING", PasteboardType::marker}} << QByteArray("hi");
    QTest::newRow("plain text: marker and the text")
        << QList<PasteInfModel>{model({rich}, PasteInfoDisplayType::RichTextFormat)} << true
        << QList<QStringList>{plainTypes} << QByteArray("hi");

    PasteboardItem image;
    image.setData("image/png", QByteArray("\x89PNG\r\n", 6));
    QTest::newRow("an image has no plain text")
        << QList<PasteInfModel>{model({image}, PasteInfoDisplayType::Image, QStringLiteral("image/png")),
                                model({textItem("kept")}, PasteInfoDisplayType::PlainText)}
        << true << QList<QStringList>{plainTypes} << QByteArray("kept");

    PasteboardItem files;
    files.setData("text/uri-list", "file:///home/me/a%20b.txt\r\nfile:///home/me/c.txt\r\n");
    QTest::newRow("files as their paths")
        << QList<PasteInfModel>{model({files}, PasteInfoDisplayType::File, QStringLiteral("text/uri-list"))}
        << true << QList<QStringList>{plainTypes} << QByteArray("/home/me/a b.txt\n/home/me/c.txt");

    PasteboardItem onlyImage;
    onlyImage.setData("image/tiff", "II*");
    QTest::newRow("nothing textual leaves the item out")
        << QList<PasteInfModel>{model({onlyImage}, PasteInfoDisplayType::PlainText),
                                model({textItem("kept")}, PasteInfoDisplayType::PlainText)}
        << true << QList<QStringList>{plainTypes} << QByteArray("kept");
}

void TestPasteBoardMonitor::writeBackOffers()
{
    QFETCH(QList<PasteInfModel>, models);
    QFETCH(bool, plain);
    QFETCH(QList<QStringList>, expectedTypes);
    QFETCH(QByteArray, expectedText);

    board_->paste(models, plain, false);
    board_->waitForIdle();
    QCOMPARE(clipboard_->writes().size(), 1);
    const PasteboardItems written = clipboard_->writes().first();
    QCOMPARE(written.size(), expectedTypes.size());
    for (qsizetype i = 0; i < written.size(); ++i)
        QCOMPARE(written.at(i).types(), expectedTypes.at(i));
    QCOMPARE(written.first().dataForType(PasteboardType::marker), PasteboardType::marker.toUtf8());
    QCOMPARE(written.first().plainString().value_or(QString()).toUtf8(), expectedText);
    QCOMPARE(keys_->pastes().size(), 0);
}

void TestPasteBoardMonitor::writeBackIsNotRecordedAgain()
{
    // Also when nothing had been captured before.
    PasteInfModel model =
        PasteInfModel::capture(PasteboardItems{textItem("mine")}, QStringList{"UTF8_STRING"}, nullptr);
    board_->paste({model}, false, false);
    board_->waitForIdle();
    clipboard_->setContents(clipboard_->writes().first());
    tick();
    QCOMPARE(stored().size(), 0);
}

void TestPasteBoardMonitor::modelsWithoutContentAreSkipped()
{
    Log::Capture log;
    PasteInfModel empty;
    PasteInfModel model = PasteInfModel::capture(PasteboardItems{textItem("still written")},
                                                 QStringList{"UTF8_STRING"}, nullptr);
    board_->paste({empty, model}, false, false);
    board_->waitForIdle();
    QVERIFY(log.contains("ON PASTE: types or pasteboard items is nil"));
    QCOMPARE(clipboard_->writes().size(), 1);
    QCOMPARE(clipboard_->writes().first().size(), 1);
}

void TestPasteBoardMonitor::pasteKeyOnlyIntoItsWindowWhenTrusted_data()
{
    using Status = PasteOutcome::Status;
    using Activation = Workspace::Activation;
    QTest::addColumn<bool>("trusted");
    QTest::addColumn<bool>("promptSuppressed");
    QTest::addColumn<Activation>("activation");
    QTest::addColumn<Status>("status");
    QTest::addColumn<bool>("explain");
    QTest::newRow("trusted") << true << false << Activation::Activated << Status::Pasted << false;
    QTest::newRow("untrusted: explain")
        << false << false << Activation::Activated << Status::KeySynthesisRefused << true;
    QTest::newRow("untrusted, explanation turned off")
        << false << true << Activation::Activated << Status::KeySynthesisRefused << false;
    QTest::newRow("window gone") << true << false << Activation::WindowGone << Status::WindowGone << false;
    QTest::newRow("window stays behind")
        << true << false << Activation::NotActivated << Status::ActivationFailed << false;
}

void TestPasteBoardMonitor::pasteKeyOnlyIntoItsWindowWhenTrusted()
{
    QFETCH(bool, trusted);
    QFETCH(bool, promptSuppressed);
    QFETCH(Workspace::Activation, activation);
    QFETCH(PasteOutcome::Status, status);
    QFETCH(bool, explain);
    keys_->setTrusted(trusted);
    workspace_->setActivation(activation);
    preferences().setDoNotShowAccessibilityAlert(promptSuppressed);
    Log::Capture log;
    PasteInfModel model =
        PasteInfModel::capture(PasteboardItems{textItem("x")}, QStringList{"UTF8_STRING"}, nullptr);
    std::optional<PasteOutcome> outcome;
    board_->paste({model}, false, true, app("org.example.Editor"),
                  [&](const PasteOutcome& result) { outcome = result; });
    QVERIFY(QTest::qWaitFor([&] { return outcome.has_value(); }));
    QCOMPARE(outcome->status, status);
    QVERIFY(outcome->isWritten());
    QCOMPARE(outcome->explainAutoPaste, explain);
    QCOMPARE(clipboard_->writes().size(), 1); // on the clipboard either way
    QCOMPARE(keys_->pastes().size(), status == PasteOutcome::Status::Pasted ? 1 : 0);
    if (!trusted)
        QVERIFY(log.contains("simulate paste key: accessibility not turn on"));
    if (promptSuppressed)
        QVERIFY(log.contains("accessibility: do not show turn on asccessibilty alert is true"));
}

void TestPasteBoardMonitor::terminalsGetThePrimarySelection()
{
    auto terminal = std::make_shared<RunningApplication>(*app("org.example.Terminal"));
    terminal->windowClass = "XTerm";
    PasteInfModel model =
        PasteInfModel::capture(PasteboardItems{textItem("ls -l")}, QStringList{"UTF8_STRING"}, nullptr);
    board_->paste({model}, false, true, terminal);
    board_->waitForIdle();
    QCOMPARE(clipboard_->primaryWrites().size(), 1);
    QCOMPARE(keys_->pastes().size(), 1);
    QVERIFY(keys_->pastes().first().shiftInsert);
}

QTEST_MAIN(TestPasteBoardMonitor)
#include "tst_pasteboardmonitor.moc"
