// Editing an item's text in the quick search panel: F2 opens the editor over the list, Escape
// leaves it with the panel and the search as they were, Ctrl+Return keeps the edit as a new
// item, Replace puts it in the original's place (undoable), and what has no text to edit says so.
#include "TestPanel.h"
#include "TestSupport.h"

#include "model/CoreDataManager.h"
#include "model/Localized.h"
#include "model/Preferences.h"
#include "module/quickSearch/QuickSearchViewController.h"
#include "module/quickSearch/QuickSearchViewWindow.h"
#include "module/quickSearch/view/QuickSearchItemEditor.h"
#include "module/quickSearch/view/QuickSearchPasteInfItemMenu.h"
#include "module/quickSearch/view/QuickSearchPasteInfListModel.h"
#include "platform/PasteboardTypes.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolTip>

namespace {

struct Panel : TestPanel
{
    using TestPanel::TestPanel;
    QuickSearchItemEditor* editor() const { return controller->itemEditor(); }
    // F2 where the keyboard is, and the editor once its text has arrived.
    bool edit() const
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        return QTest::qWaitFor([&] { return controller->isEditing(); });
    }
};

PasteCategoryInfModel history()
{
    PasteCategoryInfModel category;
    category.uuid = kDefaultCategoryUUID;
    return category;
}

// The texts of the history, newest first.
QStringList storedTexts()
{
    store().waitForQueued();
    QStringList texts;
    for (const PasteInfModel& model : store().fetchPasteInfs(history()))
        texts.append(store().fetchPlainText(model.uuid.value()).value_or(QStringLiteral("<none>")));
    return texts;
}

// "pear", a rich copy and "apple pie", newest first.
void fillHistory()
{
    store().ensureDefaultCategory();
    const QDateTime now = QDateTime::currentDateTime();
    store().insertPasteInf(textCapture("apple pie", now.addSecs(-30)));
    const PasteboardItem rich({{PasteboardType::html, QByteArray("<b>rich</b> text")},
                               {PasteboardType::string, QByteArray("rich text")}});
    PasteInfModel richModel = PasteInfModel::capture(PasteboardItems{rich}, rich.types(), nullptr);
    richModel.date = now.addSecs(-20);
    richModel.categoryUUID = kDefaultCategoryUUID;
    store().insertPasteInf(richModel);
    store().insertPasteInf(textCapture("pear", now.addSecs(-10)));
    store().waitForQueued();
}

} // namespace

class TestQuickSearchEdit : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { Localized::install(); }
    void savedAsANewItemWithTheOriginalKept();
    void unchangedOrEmptyStoresNothing();
    void replaceTakesThePlaceAndIsUndone();
    void imagesAndSecretsAreNotEdited();
};

void TestQuickSearchEdit::savedAsANewItemWithTheOriginalKept()
{
    TestHome home;
    fillHistory();
    const QList<PasteInfModel> before = store().fetchPasteInfs(history());
    Panel panel(home);
    QVERIFY(QTest::qWaitForWindowActive(&panel.window));
    QTRY_COMPARE(panel.model()->rowCount(), 3);
    QTest::keyClicks(panel.field(), "pea");
    QTRY_COMPARE(panel.model()->rowCount(), 1);

    // F2: the text, with the keyboard in the editor; Escape leaves it, the panel and the search stay.
    QVERIFY(panel.edit());
    QCOMPARE(panel.editor()->textEdit()->toPlainText(), QStringLiteral("pear"));
    QVERIFY(panel.editor()->isVisible());
    QVERIFY(!panel.editor()->note()->isVisibleTo(panel.editor()));
    QCOMPARE(QApplication::focusWidget(), panel.editor()->textEdit());
    // Return is a line break here, not a paste.
    QTest::keyClick(panel.editor()->textEdit(), Qt::Key_Return);
    QCOMPARE(panel.editor()->textEdit()->toPlainText(), QStringLiteral("pear\n"));
    QTest::keyClick(panel.editor()->textEdit(), Qt::Key_Escape);
    QVERIFY(!panel.controller->isEditing());
    QVERIFY(!panel.editor()->isVisible());
    QVERIFY(panel.window.isVisible());
    QCOMPARE(panel.field()->text(), QStringLiteral("pea"));
    QCOMPARE(panel.model()->rowCount(), 1);
    QCOMPARE(QApplication::focusWidget(), panel.field());

    // Edited and saved with Ctrl+Return: a new item at the top, the original as it was.
    QVERIFY(panel.edit());
    QCOMPARE(panel.editor()->textEdit()->toPlainText(), QStringLiteral("pear"));
    QTest::keyClicks(panel.editor()->textEdit(), " tart");
    QTest::keyClick(panel.editor()->textEdit(), Qt::Key_Return, Qt::ControlModifier);
    QTRY_VERIFY(!panel.controller->isEditing());
    QCOMPARE(storedTexts(), (QStringList{"pear tart", "pear", "rich text", "apple pie"}));
    const std::optional<PasteInfModel> original = store().fetchPasteInf(before.first().uuid.value());
    QVERIFY(original);
    QCOMPARE(original->date, before.first().date);
    QCOMPARE(panel.field()->text(), QStringLiteral("pea"));
    // It matches the search and is listed first, selected.
    QTRY_COMPARE(panel.model()->rowCount(), 2);
    QTRY_COMPARE(panel.controller->selectedRows(), QList<int>{0});
    QTest::keyClick(panel.field(), Qt::Key_Backspace, Qt::ControlModifier);
    QTRY_COMPARE(panel.model()->rowCount(), 4);
}

void TestQuickSearchEdit::unchangedOrEmptyStoresNothing()
{
    TestHome home;
    fillHistory();
    Panel panel(home);
    QVERIFY(QTest::qWaitForWindowActive(&panel.window));
    QTRY_COMPARE(panel.model()->rowCount(), 3);

    // The same text saved: nothing new, the editor closes.
    QVERIFY(panel.edit());
    QTest::keyClick(panel.editor()->textEdit(), Qt::Key_Return, Qt::ControlModifier);
    QVERIFY(!panel.controller->isEditing());
    QCOMPARE(storedTexts(), (QStringList{"pear", "rich text", "apple pie"}));

    // Emptied: neither button can be pressed, and the chord says why; the editor stays.
    QVERIFY(panel.edit());
    panel.editor()->textEdit()->selectAll();
    QTest::keyClick(panel.editor()->textEdit(), Qt::Key_Delete);
    QVERIFY(!panel.editor()->saveButton()->isEnabled());
    QVERIFY(!panel.editor()->replaceButton()->isEnabled());
    QTest::keyClick(panel.editor()->textEdit(), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(panel.editor()->textEdit(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(panel.editor()->message(), LocalizedEditor::empty());
    QVERIFY(panel.controller->isEditing());
    QCOMPARE(storedTexts(), (QStringList{"pear", "rich text", "apple pie"}));
    // Typing again takes the message away. A token is not stored when secrets are never
    // recorded; the text stays to be changed.
    QTest::keyClicks(panel.editor()->textEdit(), "x");
    QCOMPARE(panel.editor()->message(), QString());
    preferences().setSecretLifetime(Preferences::secretNeverRecorded);
    panel.editor()->textEdit()->setPlainText(QStringLiteral("ghp_0123456789abcdefghijklmnopqrstuvwxyzAB"));
    QTest::keyClick(panel.editor()->textEdit(), Qt::Key_Return, Qt::ControlModifier);
    QCOMPARE(panel.editor()->message(), LocalizedEditor::secretNotRecorded());
    QVERIFY(panel.controller->isEditing());
    QCOMPARE(storedTexts(), (QStringList{"pear", "rich text", "apple pie"}));
    QTest::mouseClick(panel.editor()->cancelButton(), Qt::LeftButton);
    QVERIFY(!panel.controller->isEditing());
    QCOMPARE(storedTexts(), (QStringList{"pear", "rich text", "apple pie"}));
}

void TestQuickSearchEdit::replaceTakesThePlaceAndIsUndone()
{
    TestHome home;
    fillHistory();
    const QList<PasteInfModel> before = store().fetchPasteInfs(history());
    Panel panel(home);
    QVERIFY(QTest::qWaitForWindowActive(&panel.window));
    QTRY_COMPARE(panel.model()->rowCount(), 3);

    // The rich copy: edited as plain text, with the note that its formatting goes.
    QTest::keyClick(panel.field(), Qt::Key_Down);
    QVERIFY(panel.edit());
    QCOMPARE(panel.editor()->textEdit()->toPlainText(), QStringLiteral("rich text"));
    QVERIFY(panel.editor()->note()->isVisibleTo(panel.editor()));
    QTest::keyClicks(panel.editor()->textEdit(), ", plain now");
    QTest::mouseClick(panel.editor()->replaceButton(), Qt::LeftButton);
    QTRY_VERIFY(!panel.controller->isEditing());
    QCOMPARE(storedTexts(), (QStringList{"pear", "rich text, plain now", "apple pie"}));
    const QList<PasteInfModel> after = store().fetchPasteInfs(history());
    QCOMPARE(after.at(1).date, before.at(1).date);
    QVERIFY(!store().fetchPasteInf(before.at(1).uuid.value()));
    QCOMPARE(panel.controller->undoAction()->text(), LocalizedMenu::undoReplace());

    // Ctrl+Z: the rich copy back, with its formatting, and the edit gone.
    QTRY_COMPARE(panel.model()->rowCount(), 3);
    QTest::keyClick(panel.field(), Qt::Key_Z, Qt::ControlModifier);
    QTRY_COMPARE(storedTexts(), (QStringList{"pear", "rich text", "apple pie"}));
    const std::optional<PasteInfModel> back = store().fetchPasteInf(before.at(1).uuid.value());
    QVERIFY(back);
    QCOMPARE(back->pasteboardItems()->first().dataForType(PasteboardType::html),
             QByteArray("<b>rich</b> text"));
    QVERIFY(!store().fetchPasteInf(after.at(1).uuid.value()));

    // Ctrl+Shift+Return replaces too; an item gone meanwhile is not replaced, the text stays.
    // The list first shows the undo, and the top row ("pear") is the one edited.
    QTRY_VERIFY(panel.model()->rowAt(1) && panel.model()->rowAt(1)->uuid == back->uuid.value());
    QTest::keyClick(panel.field(), Qt::Key_Up);
    QTRY_COMPARE(panel.controller->selectedRows(), QList<int>{0});
    QVERIFY(panel.edit());
    QTest::keyClicks(panel.editor()->textEdit(), "!");
    store().deletePasteInfIds({panel.model()->idAt(0)});
    store().waitForQueued();
    QTest::keyClick(panel.editor()->textEdit(), Qt::Key_Return, Qt::ControlModifier | Qt::ShiftModifier);
    QTRY_COMPARE(panel.editor()->message(), LocalizedEditor::originalGone());
    QVERIFY(panel.controller->isEditing());
    QCOMPARE(panel.editor()->textEdit()->toPlainText(), QStringLiteral("pear!"));
    QVERIFY(panel.editor()->saveButton()->isEnabled());
    QCOMPARE(storedTexts(), (QStringList{"rich text", "apple pie"}));
}

void TestQuickSearchEdit::imagesAndSecretsAreNotEdited()
{
    TestHome home;
    store().ensureDefaultCategory();
    const QDateTime now = QDateTime::currentDateTime();
    PasteInfModel secret = textCapture("ghp_0123456789abcdefghijklmnopqrstuvwxyzAB", now.addSecs(-20));
    secret.secretKind = SecretKind::AccessToken;
    store().insertPasteInf(secret);
    const PasteboardItem image({{PasteboardType::png, pngOf(QSize(8, 8))}});
    PasteInfModel imageModel = PasteInfModel::capture(PasteboardItems{image}, image.types(), nullptr);
    imageModel.date = now.addSecs(-10);
    imageModel.categoryUUID = kDefaultCategoryUUID;
    store().insertPasteInf(imageModel);
    store().waitForQueued();
    Panel panel(home);
    QVERIFY(QTest::qWaitForWindowActive(&panel.window));
    QTRY_COMPARE(panel.model()->rowCount(), 2);

    for (int row = 0; row < 2; ++row) {
        QToolTip::hideText();
        QTest::keyClick(panel.field(), Qt::Key_F2);
        QTRY_COMPARE(QToolTip::text(), LocalizedEditor::notEditable());
        QVERIFY(!panel.controller->isEditing());
        QTest::keyClick(panel.field(), Qt::Key_Down);
    }
    // The menu offers no Edit for them either.
    QuickSearchPasteInfItemMenu* menu = panel.controller->itemMenu();
    menu->prepare(PasteInfoDisplayType::Image, {}, 0);
    QVERIFY(!menu->action(QuickSearchPasteInfItemMenu::Command::edit)->isEnabled());
    menu->prepare(PasteInfoDisplayType::PlainText, {}, 0, true);
    QVERIFY(!menu->action(QuickSearchPasteInfItemMenu::Command::edit)->isEnabled());
    QCOMPARE(storedTexts().size(), 2);
}

QTEST_MAIN(TestQuickSearchEdit)
#include "tst_quicksearchedit.moc"
