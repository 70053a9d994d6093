#include "LocalHttpServer.h"
#include "TestSupport.h"
#include "module/quickSearch/view/subViews/LinkPreviewPolicy.h"
#include "view/base/Alert.h"

#include "common/Log.h"
#include "model/Localized.h"
#include "model/Preferences.h"
#include "module/quickSearch/view/QuickSearchPasteInfDetailView.h"
#include "module/quickSearch/view/subViews/QuickSearchDetailColorView.h"
#include "module/quickSearch/view/subViews/QuickSearchDetailFilesView.h"
#include "module/quickSearch/view/subViews/QuickSearchDetailImageView.h"
#include "module/quickSearch/view/subViews/QuickSearchDetailTextView.h"
#include "module/quickSearch/view/subViews/QuickSearchDetailWebView.h"
#include "platform/PasteboardTypes.h"
#include "platform/fake/FakeWorkspace.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QImageWriter>
#include <QListView>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

using Kind = QuickSearchDetailContent::Kind;
using Items = std::optional<PasteboardItems>;
using Done = std::function<void(const Items&)>;
using Runs = QList<std::pair<int, int>>;

PasteboardItems itemsOf(const QString& type, const QByteArray& data)
{
    return {PasteboardItem({{type, data}})};
}

} // namespace

class TestQuickSearchDetailView : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void showsItemByKind_data();
    void showsItemByKind();
    void noItemShowsTheUnknownMark();
    void oddTextsNeverStallTheGuiThread_data();
    void oddTextsNeverStallTheGuiThread();
    void copyJoinsThePiecesOfALongLine();
    void marksTheSearchedText_data();
    void marksTheSearchedText();
    void countsTheSelectedRows();
    void longTextShowsItsStartWithANote();
    void staleLoadIsDropped();
    void longTextShowsItsStoredStartFirst();
    void linkLoadsOnlyWhenAsked();
    void refusedLinksSayWhy_data();
    void refusedLinksSayWhy();
    void unreachablePageSaysWhy();
    void filesOpenAndShowInFolder();
    void programsAreShownNotRun();
    void saveEncodesTheChosenFormat_data();
    void saveEncodesTheChosenFormat();
    void dateText();
    void clearingTheSelectionLogsNothing();

private:
    // Shows one item whose content the loader hands over at once, and waits for it.
    void showAndWait(QuickSearchPasteInfDetailView& view, const PasteboardItems& items, qint64 id = 1);

    std::unique_ptr<TestHome> home_;
    QHash<qint64, PasteboardItems> content_;
    QList<std::pair<qint64, Done>> deferred_;
    bool defer_ = false;
    QuickSearchPasteInfDetailView::ContentLoader loader_ = [this](qint64 id, Done done) {
        if (defer_)
            deferred_.append({id, std::move(done)});
        else
            done(content_.contains(id) ? Items(content_.value(id)) : std::nullopt);
    };
};

void TestQuickSearchDetailView::initTestCase()
{
    home_ = std::make_unique<TestHome>();
    Localized::install();
    Alert::setDialogsShown(false);
    // The engine's own switch: its sandbox cannot start as root, which these tests may run as.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // The pages below are served on 127.0.0.1, which a preview never loads otherwise.
    LinkPreviewPolicy::setLoopbackAllowed(true);
}

void TestQuickSearchDetailView::showAndWait(QuickSearchPasteInfDetailView& view, const PasteboardItems& items,
                                            qint64 id)
{
    content_[id] = items;
    PasteInfRow row;
    row.id = id;
    row.uuid = QStringLiteral("uuid-%1").arg(id);
    row.date = QDateTime::currentDateTime().addSecs(-5);
    row.types = items.first().types();
    QSignalSpy shown(&view, &QuickSearchPasteInfDetailView::contentShown);
    view.showItem(row);
    QVERIFY(shown.wait(5000));
    QCOMPARE(shown.last().at(0).toString(), row.uuid);
}

void TestQuickSearchDetailView::showsItemByKind_data()
{
    QTest::addColumn<PasteboardItems>("items");
    QTest::addColumn<bool>("linkPreview");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("summary");

    const QString now = QStringLiteral(" \u00B7 Just now");
    QTest::newRow("plain text") << itemsOf(PasteboardType::string, "hello") << true << int(Kind::text)
                                << "Plain Text" + now + " \u00B7 5 chars";
    QTest::newRow("image with its size") << itemsOf(PasteboardType::png, pngOf({30, 20})) << true
                                         << int(Kind::image) << "Image" + now + " \u00B7 30.0 X 20.0";
    QTest::newRow("undecodable image") << itemsOf(PasteboardType::png, "not a png") << true
                                       << int(Kind::image) << "Image" + now + " \u00B7 0.0 X 0.0";
    QTest::newRow("file list") << itemsOf(PasteboardType::fileURL,
                                          "file:///tmp/a.txt\r\nfile:///tmp/b%20c.png\r\n")
                               << true << int(Kind::files) << "File" + now + " \u00B7 2 files";
    QTest::newRow("colour") << itemsOf(PasteboardType::string, " #ff8800 ") << true << int(Kind::color)
                            << "Color" + now;
    QTest::newRow("link, preview off") << itemsOf(PasteboardType::string, "https://example.org/") << false
                                       << int(Kind::text) << "Link" + now + " \u00B7 20 chars";
    QTest::newRow("file link, preview on") << itemsOf(PasteboardType::string, "file:///etc/passwd") << true
                                           << int(Kind::text) << "Link" + now + " \u00B7 18 chars";
    if (QuickSearchDetailWebView::isAvailable())
        QTest::newRow("web link, preview on") << itemsOf(PasteboardType::string, "https://example.org/")
                                              << true << int(Kind::web) << "Link" + now;
    QTest::newRow("unknown") << itemsOf(QStringLiteral("application/x-something"), "\x01\x02") << true
                             << int(Kind::unknown) << "Unknown" + now;
    // Its text, and nothing of what it links to: the addresses go nowhere anyway.
    QTest::newRow("html only")
        << itemsOf(PasteboardType::html,
                   "<html><head><title>Title</title><style>p { color: red }</style>"
                   "<link rel=\"stylesheet\" href=\"http://127.0.0.1:9/a.css\"></head><body>"
                   "<p>Hello <b>world</b> &amp; co</p><img src=\"http://127.0.0.1:9/a.png\"><p>Second</p>"
                   "<script>document.write('x')</script></body></html>")
        << true << int(Kind::text) << "Rich Text" + now + " \u00B7 23 chars";
}

void TestQuickSearchDetailView::showsItemByKind()
{
    QFETCH(PasteboardItems, items);
    QFETCH(bool, linkPreview);
    QFETCH(int, kind);
    QFETCH(QString, summary);
    preferences().setAutoPreviewLink(linkPreview);
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    view.resize(400, 300);
    view.show();
    showAndWait(view, items);
    QCOMPARE(int(view.shownKind()), kind);
    QCOMPARE(view.summaryText(), summary);
    switch (Kind(kind)) {
    case Kind::text:
        QCOMPARE(view.currentContentView(), view.textView());
        QCOMPARE(view.textView()->shownText(), items.first().readableText().value());
        QVERIFY(!view.textView()->isCutNoteShown());
        break;
    case Kind::image:
        QCOMPARE(view.currentContentView(), view.imageView());
        break;
    case Kind::files:
        QCOMPARE(view.filesView()->model()->rowCount(), 2);
        QCOMPARE(view.filesView()->model()->item(1)->text(), QStringLiteral("b c.png"));
        break;
    case Kind::color:
        QCOMPARE(view.colorView()->text(), QStringLiteral("#FF8800"));
        break;
    case Kind::web:
        // The page waits for the selection to rest; until then the engine is not even started.
        QCOMPARE(view.webView()->pendingUrl(), QUrl(QStringLiteral("https://example.org/")));
        QVERIFY(!view.webView()->isEngineStarted());
        break;
    default:
        break;
    }
}

void TestQuickSearchDetailView::noItemShowsTheUnknownMark()
{
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    showAndWait(view, itemsOf(PasteboardType::string, "text"));
    view.showItem(std::nullopt);
    QCOMPARE(int(view.shownKind()), int(Kind::unknown));
    QCOMPARE(view.summaryText(), QStringLiteral("Unknown \u00B7 Unknown date"));
}

void TestQuickSearchDetailView::oddTextsNeverStallTheGuiThread_data()
{
    QTest::addColumn<QString>("text");
    QString line;
    line.reserve(10 << 20);
    while (line.size() < (10 << 20))
        line += QStringLiteral("abcdefghijklmnopqrstuvwxyz0123456789");
    QTest::newRow("10 MiB in one line") << line;
    QTest::newRow("10,000 newlines, then text") << QString(10000, u'\n') + QStringLiteral("text");
    QString emoji;
    for (int i = 0; i < 140000; ++i)
        emoji += QStringLiteral("\U0001F600");
    QTest::newRow("140k emoji") << emoji;
    QString families;
    for (int i = 0; i < 5000; ++i)
        families += QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467\u200D\U0001F466");
    QTest::newRow("5,000 ZWJ sequences") << families;
}

// The longest time the GUI thread went without running a 1 ms timer while the text was shown
// and painted. The figure goes to the log; only a stall a user would take for a hang fails (the
// bench holds the real budget).
void TestQuickSearchDetailView::oddTextsNeverStallTheGuiThread()
{
    QFETCH(QString, text);
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    view.resize(440, 440);
    view.show();
    const PasteboardItems items = itemsOf(PasteboardType::string, text.toUtf8());
    QElapsedTimer since;
    qint64 worst = 0;
    QTimer tick;
    tick.setTimerType(Qt::PreciseTimer);
    connect(&tick, &QTimer::timeout, [&] {
        worst = std::max(worst, since.nsecsElapsed());
        since.restart();
    });
    tick.start(1);
    since.start();
    showAndWait(view, items);
    view.repaint();
    QTest::qWait(50);
    tick.stop();
    qInfo("longest GUI-thread gap: %.1f ms", worst / 1e6);
    QVERIFY2(worst < qint64(1000) * 1000 * 1000, qPrintable(QStringLiteral("%1 ms").arg(worst / 1e6)));
    QCOMPARE(view.textView()->shownText(), text.left(QuickSearchDetailContent::maxShownTextLength));
}

void TestQuickSearchDetailView::copyJoinsThePiecesOfALongLine()
{
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    view.resize(440, 440);
    view.show();
    const QString text = QString(5 * QuickSearchDetailTextView::maxPieceLength, u'x') +
                         QStringLiteral("\nsecond line\r\nthird");
    showAndWait(view, itemsOf(PasteboardType::string, text.toUtf8()));
    auto* edit = qobject_cast<QPlainTextEdit*>(view.textView()->currentTextWidget());
    QVERIFY(edit);
    edit->selectAll();
    edit->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void TestQuickSearchDetailView::marksTheSearchedText_data()
{
    QTest::addColumn<PasteboardItems>("items");
    QTest::addColumn<QString>("highlight");
    QTest::addColumn<Runs>("runs");
    const QString text = PasteboardType::string;
    QTest::newRow("either case") << itemsOf(text, "The Fox and the fox") << "FOX" << Runs{{4, 3}, {16, 3}};
    // U+0130 lower-cases to two characters; the marks stay on the text's own.
    QTest::newRow("a letter that grows") << itemsOf(text, "\xC4\xB0stanbul fox") << "fox" << Runs{{9, 3}};
    const qsizetype piece = QuickSearchDetailTextView::maxPieceLength;
    QTest::newRow("across two pieces of a long line")
        << itemsOf(text, QByteArray(piece - 1, 'a') + "fox") << "afox" << Runs{{int(piece) - 2, 4}};
    QTest::newRow("rich text") << PasteboardItems{PasteboardItem(
                                      {{PasteboardType::rtf, "{\\rtf1 The {\\b fox} jumps}"},
                                       {text, "The fox jumps"}})}
                               << "fox" << Runs{{4, 3}};
    QTest::newRow("no search") << itemsOf(text, "fox") << "" << Runs{};
}

void TestQuickSearchDetailView::marksTheSearchedText()
{
    QFETCH(PasteboardItems, items);
    QFETCH(QString, highlight);
    QFETCH(Runs, runs);
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    view.setHighlightText(highlight);
    showAndWait(view, items);
    QCOMPARE(view.textView()->markedRuns(), runs);
}

void TestQuickSearchDetailView::countsTheSelectedRows()
{
    QStandardItemModel model;
    for (int i = 0; i < 5; ++i)
        model.appendRow(new QStandardItem(QString::number(i)));
    QListView list;
    list.setModel(&model);
    list.setSelectionMode(QAbstractItemView::ExtendedSelection);
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    view.follow(&list);
    QItemSelectionModel* selection = list.selectionModel();
    selection->select(QItemSelection(model.index(1, 0), model.index(3, 0)),
                      QItemSelectionModel::ClearAndSelect);
    QCOMPARE(view.selectionCountText(), QStringLiteral("3 selected"));
    selection->select(model.index(4, 0), QItemSelectionModel::Select);
    QCOMPARE(view.selectionCountText(), QStringLiteral("4 selected"));
    selection->select(model.index(0, 0), QItemSelectionModel::ClearAndSelect);
    QCOMPARE(view.selectionCountText(), QString());
}

void TestQuickSearchDetailView::longTextShowsItsStartWithANote()
{
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    const QString text = QString(3 << 20, QLatin1Char('a'));
    showAndWait(view, itemsOf(PasteboardType::string, text.toUtf8()));
    QCOMPARE(view.textView()->shownText().size(), QuickSearchDetailContent::maxShownTextLength);
    QVERIFY(view.textView()->isCutNoteShown());
    QVERIFY(view.summaryText().endsWith(QLocale().toString(text.size()) + QStringLiteral(" chars")));
}

void TestQuickSearchDetailView::staleLoadIsDropped()
{
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    content_[10] = itemsOf(PasteboardType::string, "first");
    content_[11] = itemsOf(PasteboardType::string, "second");
    defer_ = true;
    PasteInfRow first, second;
    first.id = 10, first.uuid = QStringLiteral("first");
    second.id = 11, second.uuid = QStringLiteral("second");
    first.types = second.types = QStringList{PasteboardType::string};
    view.showItem(first);
    view.showItem(second);
    defer_ = false;
    QCOMPARE(deferred_.size(), 2);
    QSignalSpy shown(&view, &QuickSearchPasteInfDetailView::contentShown);
    // The newer load finishes first; the older one must not replace it.
    deferred_[1].second(content_[11]);
    QVERIFY(shown.wait(5000));
    deferred_[0].second(content_[10]);
    QTest::qWait(200);
    deferred_.clear();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(view.textView()->shownText(), QStringLiteral("second"));
}

void TestQuickSearchDetailView::longTextShowsItsStoredStartFirst()
{
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    view.resize(400, 300);
    view.show();
    QString text;
    for (int line = 0; text.size() < (2 << 20); ++line)
        text += QStringLiteral("line %1\n").arg(line);
    const QByteArray utf8 = text.toUtf8();
    int startRequests = 0;
    view.setTextStartLoader([&](qint64, std::function<void(const QString&, qint64)> done) {
        ++startRequests;
        done(text.left(32 << 10), utf8.size());
    });
    content_[20] = itemsOf(PasteboardType::string, utf8);
    PasteInfRow row;
    row.id = 20, row.uuid = QStringLiteral("long");
    row.types = QStringList{PasteboardType::string}; // and not classified yet, as just after the copy
    row.previewText = text.left(PasteInfRow::previewTextLength);
    defer_ = true;
    QSignalSpy started(&view, &QuickSearchPasteInfDetailView::textStartShown);
    view.showItem(row);
    defer_ = false;
    QVERIFY(started.wait(5000));
    QCOMPARE(view.textView()->shownText(), text.left(32 << 10));
    // Read on from the start: the whole text comes in where the reader is.
    auto* edit = qobject_cast<QPlainTextEdit*>(view.textView()->currentTextWidget());
    QVERIFY(edit);
    edit->verticalScrollBar()->setValue(40);
    QSignalSpy shown(&view, &QuickSearchPasteInfDetailView::contentShown);
    QCOMPARE(deferred_.size(), 1);
    deferred_.takeFirst().second(content_[20]);
    QVERIFY(shown.wait(5000));
    QCOMPARE(view.textView()->shownText().size(), QuickSearchDetailContent::maxShownTextLength);
    QCOMPARE(edit->verticalScrollBar()->value(), 40);

    // A short text is never asked for its start.
    row.previewText = QStringLiteral("short");
    content_[20] = itemsOf(PasteboardType::string, "short");
    view.showItem(row);
    QCOMPARE(startRequests, 1);
}

void TestQuickSearchDetailView::linkLoadsOnlyWhenAsked()
{
    if (!QuickSearchDetailWebView::isAvailable())
        QSKIP("built without the web engine");
    LocalHttpServer server;
    QVERIFY(server.listen());
    server.respond(200, "<html><body>one-time link</body></html>");
    preferences().setAutoPreviewLink(true);
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    view.resize(400, 300);
    view.show();
    const QByteArray url = server.url(QStringLiteral("/reset?token=1")).toEncoded();
    showAndWait(view, itemsOf(PasteboardType::string, url));
    QuickSearchDetailWebView* web = view.webView();
    QCOMPARE(web->state(), QuickSearchDetailWebView::State::offered);
    QTest::qWait(3 * QuickSearchDetailWebView::kRestMs);
    QVERIFY(server.requests().isEmpty());
    QVERIFY(!web->isEngineStarted());
    QVERIFY(web->loadButton()->isVisible());

    QTest::mouseClick(web->loadButton(), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(!server.requests().isEmpty(), 60000);
    QCOMPARE(server.requests().first().path, QByteArray("/reset?token=1"));
    QTRY_COMPARE_WITH_TIMEOUT(web->state(), QuickSearchDetailWebView::State::shown, 30000);

    // Loading without asking is the user's choice; then the rested selection loads.
    preferences().setAutoLoadLinkPreview(true);
    const qsizetype before = server.requests().size();
    showAndWait(view, itemsOf(PasteboardType::string, server.url(QStringLiteral("/auto")).toEncoded()), 2);
    const auto askedFor = [&server, before](const QByteArray& path) {
        for (qsizetype i = before; i < server.requests().size(); ++i)
            if (server.requests().at(i).path == path)
                return true;
        return false;
    };
    QTRY_VERIFY_WITH_TIMEOUT(askedFor("/auto"), 30000);
    preferences().setAutoLoadLinkPreview(false);
}

void TestQuickSearchDetailView::refusedLinksSayWhy_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("asRoot");
    QTest::addColumn<QString>("reason");
    QTest::newRow("private address")
        << "http://192.168.1.1/" << false
        << "Not previewed: the link leads to this computer or the local network.";
    QTest::newRow("local name") << "http://printer.local/" << false
                                << "Not previewed: the link leads to this computer or the local network.";
    QTest::newRow("credentials") << "http://user:pass@127.0.0.1:%1/" << false
                                 << "Not previewed: the link carries a user name or password.";
    QTest::newRow("root without the sandbox switch")
        << "http://127.0.0.1:%1/" << true << "Not previewed: the web view does not run as root.";
}

void TestQuickSearchDetailView::refusedLinksSayWhy()
{
    QFETCH(QString, url);
    QFETCH(bool, asRoot);
    QFETCH(QString, reason);
    if (!QuickSearchDetailWebView::isAvailable())
        QSKIP("built without the web engine");
    if (asRoot && geteuid() != 0)
        QSKIP("only root meets the sandbox's refusal");
    LocalHttpServer server;
    QVERIFY(server.listen());
    if (asRoot)
        qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const auto restore = qScopeGuard([] { qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1"); });
    preferences().setAutoPreviewLink(true);
    preferences().setAutoLoadLinkPreview(true);
    const auto manual = qScopeGuard([] { preferences().setAutoLoadLinkPreview(false); });
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    view.resize(400, 300);
    view.show();
    QuickSearchDetailWebView* web = view.webView();
    QSignalSpy requested(web, &QuickSearchDetailWebView::loadRequested);
    showAndWait(view, itemsOf(PasteboardType::string, url.arg(server.url().port()).toUtf8()), 3);
    QCOMPARE(web->state(), QuickSearchDetailWebView::State::refused);
    QCOMPARE(web->reasonText(), reason);
    QVERIFY(!web->loadButton()->isVisible());
    // Neither the rested selection nor Space asks for it.
    QVERIFY(!view.loadLinkPreview());
    QTest::qWait(3 * QuickSearchDetailWebView::kRestMs);
    QVERIFY(requested.isEmpty());
    QVERIFY(server.requests().isEmpty());
}

void TestQuickSearchDetailView::unreachablePageSaysWhy()
{
    if (!QuickSearchDetailWebView::isAvailable())
        QSKIP("built without the web engine");
    LocalHttpServer closed;
    QVERIFY(closed.listen());
    const QByteArray url = closed.url().toEncoded();
    closed.close();
    preferences().setAutoPreviewLink(true);
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    view.resize(400, 300);
    view.show();
    showAndWait(view, itemsOf(PasteboardType::string, url), 4);
    QVERIFY(view.loadLinkPreview());
    QuickSearchDetailWebView* web = view.webView();
    QTRY_COMPARE_WITH_TIMEOUT(web->state(), QuickSearchDetailWebView::State::failed, 60000);
    // The link's text and one line, not the engine's error page.
    QVERIFY2(web->reasonText().startsWith(QStringLiteral("The page could not be loaded")),
             qPrintable(web->reasonText()));
    QVERIFY(web->loadButton()->isHidden());
}

void TestQuickSearchDetailView::filesOpenAndShowInFolder()
{
    QTemporaryDir dir;
    const QString present = dir.filePath(QStringLiteral("present.txt"));
    QFile file(present);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    FakeWorkspace workspace;
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    view.setWorkspace(&workspace);
    showAndWait(view,
                itemsOf(PasteboardType::fileURL, QUrl::fromLocalFile(present).toEncoded() + "\r\n" +
                                                     QUrl::fromLocalFile(missing).toEncoded() + "\r\n"));
    QuickSearchDetailFilesView* files = view.filesView();
    files->openFile(0);
    files->openFile(1); // gone: nothing opens
    files->openFile(7); // no such row
    files->showFileInFolder(0);
    QCOMPARE(workspace.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(present)});
    QCOMPARE(workspace.revealedFiles(), QStringList{QFileInfo(present).canonicalFilePath()});
}

void TestQuickSearchDetailView::programsAreShownNotRun()
{
    QTemporaryDir dir;
    const auto make = [&dir](const QString& name, const QByteArray& content, bool executable) {
        QFile file(dir.filePath(name));
        if (!file.open(QIODevice::WriteOnly))
            return QString();
        file.write(content);
        file.close();
        if (executable)
            file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
        return QFileInfo(file).canonicalFilePath();
    };
    const QStringList programs = {
        make(QStringLiteral("run"), "#!/bin/sh\necho hi\n", true),
        make(QStringLiteral("app.desktop"), "[Desktop Entry]\nType=Application\nExec=true\n", false),
        make(QStringLiteral("setup.sh"), "echo hi\n", false),
    };
    const QString notes = make(QStringLiteral("notes.txt"), "just text\n", false);
    QByteArray list;
    for (const QString& path : programs + QStringList{notes})
        list += QUrl::fromLocalFile(path).toEncoded() + "\r\n";
    FakeWorkspace workspace;
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    view.setWorkspace(&workspace);
    view.resize(400, 300);
    view.show();
    showAndWait(view, itemsOf(PasteboardType::fileURL, list));
    QListView* rows = view.filesView()->listView();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const auto centre = [rows](int row) { return rows->visualRect(rows->model()->index(row, 0)).center(); };

    // A click only points at a row.
    QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, centre(3));
    QVERIFY(workspace.openedUrls().isEmpty());
    QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, centre(3));
    QCOMPARE(workspace.openedUrls(), QList<QUrl>{QUrl::fromLocalFile(notes)});

    // Programs, scripts and desktop entries are shown in their folder, never opened.
    for (int row = 0; row < programs.size(); ++row) {
        QTest::mouseClick(rows->viewport(), Qt::LeftButton, {}, centre(row));
        QTest::mouseDClick(rows->viewport(), Qt::LeftButton, {}, centre(row));
    }
    QCOMPARE(workspace.openedUrls().size(), 1);
    QCOMPARE(workspace.revealedFiles(), programs);
}

void TestQuickSearchDetailView::saveEncodesTheChosenFormat_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("filter");
    QTest::addColumn<QByteArray>("magic");
    QTest::newRow("jpeg by extension") << "a.jpg"
                                       << "PNG (*.png)" << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("png by extension") << "a.png"
                                      << "TIFF (*.tiff *.tif)" << QByteArray("\x89PNG");
    if (QImageWriter::supportedImageFormats().contains("tiff"))
        QTest::newRow("tiff by extension") << "a.tif"
                                           << "" << QByteArray("II*\0", 4);
    QTest::newRow("jpeg by filter") << "a"
                                    << "JPEG (*.jpg *.jpeg)" << QByteArray("\xFF\xD8\xFF");
    QTest::newRow("png when nothing says") << "a.dat"
                                           << "" << QByteArray("\x89PNG");
}

void TestQuickSearchDetailView::saveEncodesTheChosenFormat()
{
    QFETCH(QString, fileName);
    QFETCH(QString, filter);
    QFETCH(QByteArray, magic);
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    showAndWait(view, itemsOf(PasteboardType::png, pngOf({40, 30})));
    QTemporaryDir dir;
    const QString path = dir.filePath(fileName);
    QuickSearchDetailImageView* image = view.imageView();
    QSignalSpy saved(image, &QuickSearchDetailImageView::imageSaved);
    image->saveImage(path, QuickSearchDetailImageView::formatForFile(path, filter));
    QVERIFY(saved.wait(5000));
    QCOMPARE(saved.last().at(1).toBool(), true);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.read(magic.size()), magic);
    QCOMPARE(QImage(path).size(), QSize(40, 30));
}

void TestQuickSearchDetailView::dateText()
{
    const QDateTime now(QDate(2026, 3, 10), QTime(14, 0));
    QCOMPARE(QuickSearchPasteInfDetailView::dateText(now.addSecs(-30), now), QStringLiteral("Just now"));
    QCOMPARE(QuickSearchPasteInfDetailView::dateText(std::nullopt, now), QStringLiteral("Unknown date"));
    const QDateTime yesterday(QDate(2026, 3, 9), QTime(9, 5));
    QCOMPARE(QuickSearchPasteInfDetailView::dateText(yesterday, now),
             QStringLiteral("Yesterday ") + QLocale().toString(QTime(9, 5), QLocale::ShortFormat));
    QCOMPARE(QuickSearchPasteInfDetailView::dateText(now.addSecs(-3600), now),
             QLocale().toString(QTime(13, 0), QLocale::ShortFormat));
}

// No row is selected after every key stroke that narrows the list: that is normal, not a fault.
void TestQuickSearchDetailView::clearingTheSelectionLogsNothing()
{
    QuickSearchPasteInfDetailView view(store(), preferences(), nullptr, loader_);
    showAndWait(view, itemsOf(PasteboardType::string, "text"));
    Log::Capture log;
    for (int keyStroke = 0; keyStroke < 5; ++keyStroke)
        view.showItem(std::nullopt);
    QCOMPARE(log.lines(), QStringList());
}

QTEST_MAIN(TestQuickSearchDetailView)
#include "tst_quicksearchdetailview.moc"
