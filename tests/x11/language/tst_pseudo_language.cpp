#include "export_format.h"
#include "launcher_app.h"
#include "modal_driver.h"
#include "plain_label.h"
#include "suite_folders.h"
#include "suite_language.h"
#include "suite_windows.h"
#include "temp_home.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTabBar>
#include <QTextDocument>
#include <QToolBar>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

// The pseudo-language puts every text it translates between these two marks.
const QChar kOpenMark(0x27E6);
const QChar kCloseMark(0x27E7);

const QString kPseudoLanguage = QStringLiteral("x-pseudo");

QString programDir()
{
    return QStringLiteral(TAVRIN_PROGRAM_DIR);
}

// "QPushButton "name" [accessible name]": where a text was found, as the report names it.
QString describe(const QObject *owner)
{
    QString accessibleName;
    if (auto *widget = qobject_cast<const QWidget *>(owner))
        accessibleName = widget->accessibleName();
    return QStringLiteral("%1 \"%2\" [%3]")
        .arg(QString::fromLatin1(owner->metaObject()->className()), owner->objectName(), accessibleName);
}

// Texts that stay as they are in every language, each kind with its reason. A text passes when,
// the pseudo-language's marked parts taken out, nothing but these, digits and signs is left (a
// number passes so). Key sequences are no part of the texts read: a menu entry's shortcut is a
// property of its own. The user's own data (document names, dates of recent files) has no place
// here: the test's home holds no documents, so no list shows any.
struct KeptText
{
    QRegularExpression pattern;
    const char *reason;
};

const QList<KeptText> &keptTexts()
{
    static const QList<KeptText> kept = [] {
        // Longest first, so that "TAVRIN Meridel 1.0" goes whole rather than leaving "1.0" behind.
        QStringList brands{QStringLiteral("TAVRIN Meridel 1.0"),     QStringLiteral("TAVRIN Meridel"),
                           QStringLiteral("Tavrin Productivity Suite"), QStringLiteral("Tavrin Write"),
                           QStringLiteral("Tavrin Sheets"),          QStringLiteral("Tavrin Present"),
                           QStringLiteral("TAVRIN Writer"),          QStringLiteral("TAVRIN Spreadsheet"),
                           QStringLiteral("TAVRIN Presentation"),    QStringLiteral("TAVRIN PDF Fill & Sign"),
                           QStringLiteral("TAVRIN Export"),          QStringLiteral("TAVRIN Print Center"),
                           QStringLiteral("TAVRIN Settings"),        QStringLiteral("Corvane Systems"),
                           QStringLiteral("TAVRIN")};
        for (QString &brand : brands)
            brand = QRegularExpression::escape(brand);
        return QList<KeptText>{
            {QRegularExpression(brands.join(QLatin1Char('|'))), "brand and product names are never translated"},
            // A path as the system writes it: "/home/…/TAVRIN Meridel" has a brand inside, gone
            // already; the rest of the path runs to the next space.
            {QRegularExpression(QStringLiteral("(?:[A-Za-z]:)?[/\\\\]\\S*")), "file names and paths are the system's"},
            // "Documents (*.docx *.odt)": a file dialog reads the patterns of its filters.
            {QRegularExpression(QStringLiteral("\\*(?:\\.\\w+)?")), "file patterns are the system's"},
        };
    }();
    return kept;
}

// What of `text` the pseudo-language did not reach: the text without its marked parts (nested
// ones too, a translated name inside a translated sentence), its rich-text tags and entities, and
// the texts that stay as they are. Empty when every word of it was translated.
QString untranslatedRest(const QString &text)
{
    QString plain = text;
    if (Qt::mightBeRichText(plain))
        plain.remove(QRegularExpression(QStringLiteral("<[^>]*>|&[a-zA-Z#0-9]+;")));
    QString rest;
    int depth = 0;
    for (const QChar c : std::as_const(plain)) {
        if (c == kOpenMark)
            ++depth;
        else if (c == kCloseMark)
            depth = std::max(0, depth - 1);
        else if (depth == 0)
            rest += c;
    }
    for (const KeptText &kept : keptTexts())
        rest.remove(kept.pattern);
    for (const QChar c : std::as_const(rest)) {
        if (c.isLetter())
            return rest.trimmed();
    }
    return {};
}

// A whole text that is the same in every language, with the reason; null when there is none.
const char *keptWhole(const QWidget *widget, int item)
{
    auto *combo = qobject_cast<const QComboBox *>(widget);
    if (!combo || item < 0)
        return nullptr;
    const QString text = combo->itemText(item);
    if (combo->objectName() == QLatin1String("settingsLanguage")) {
        for (const SuiteLanguage &language : suiteLanguages()) {
            if (language.nativeName == text)
                return "each language is named in itself, whatever language the suite speaks";
        }
    }
    for (const QString &format : exportFormatNames()) {
        if (text == format.toUpper())
            return "format names (PDF, DOCX) are the same in every language";
    }
    if (!text.isEmpty() && text == combo->itemData(item).toString())
        return "a name the system gives (a printer's) is shown as the system has it";
    return nullptr;
}

// Qt's own parts of a window: the standard buttons of its boxes, and everything of a file dialog
// but its title and filters. Qt's own translations speak for them; the pseudo-language has none.
bool qtOwn(const QWidget *widget, const QWidget *window)
{
    if (widget != window && qobject_cast<const QFileDialog *>(window))
        return true;
    auto *button = qobject_cast<QAbstractButton *>(const_cast<QWidget *>(widget));
    auto *box = button ? qobject_cast<const QDialogButtonBox *>(button->parentWidget()) : nullptr;
    return box && box->standardButton(button) != QDialogButtonBox::NoButton;
}

// The window and every widget of it that shows while the window does.
QList<QWidget *> shownWidgets(QWidget *window)
{
    QList<QWidget *> widgets{window};
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isVisibleTo(window))
            widgets << child;
    }
    return widgets;
}

// The words a label or button shows.
QString shownText(const QWidget *widget)
{
    if (auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    return {};
}

// An accessible name made from the shown text by taking off what surrounds its words (the home
// screen's names are so made): it is as translated as the shown text, which is checked itself.
// The pseudo-language's marks go with the rest, so the name itself cannot show them.
bool readsShownText(const QString &accessibleName, const QString &shown)
{
    return !shown.isEmpty() && accessibleName == plainLabel(shown);
}

// Collects the texts a window shows that skipped the translation system, one report line each.
class TextSurvey
{
public:
    QStringList untranslated;

    void check(const QObject *owner, const char *what, const QString &text, const QWidget *widget = nullptr,
               int item = -1)
    {
        if (text.trimmed().isEmpty() || keptWhole(widget, item))
            return;
        const QString rest = untranslatedRest(text);
        if (!rest.isEmpty())
            untranslated << QStringLiteral("%1, %2: \"%3\"").arg(describe(owner), QLatin1String(what), text);
    }

    void checkActions(const QList<QAction *> &actions)
    {
        for (const QAction *action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            check(action, "menu entry", action->text());
            check(action, "status tip", action->statusTip());
            if (QMenu *menu = action->menu()) {
                check(menu, "accessible name", menu->accessibleName());
                checkActions(menu->actions());
            }
        }
    }

    void checkItems(const QAbstractItemView *view)
    {
        const QAbstractItemModel *model = view->model();
        if (!model)
            return;
        for (int row = 0; row < model->rowCount(view->rootIndex()); ++row) {
            for (int column = 0; column < model->columnCount(view->rootIndex()); ++column) {
                const QModelIndex index = model->index(row, column, view->rootIndex());
                if (view->visualRect(index).isEmpty()) // a hidden row or column
                    continue;
                const QString shown = index.data(Qt::DisplayRole).toString();
                check(view, "item", shown);
                check(view, "item tool tip", index.data(Qt::ToolTipRole).toString());
                check(view, "item status tip", index.data(Qt::StatusTipRole).toString());
                const QString accessibleName = index.data(Qt::AccessibleTextRole).toString();
                if (!readsShownText(accessibleName, shown))
                    check(view, "item accessible name", accessibleName);
                check(view, "item accessible description", index.data(Qt::AccessibleDescriptionRole).toString());
            }
        }
    }

    void checkWidget(QWidget *widget, const QWidget *window)
    {
        if (qtOwn(widget, window))
            return;
        if (widget->isWindow())
            check(widget, "window title", widget->windowTitle());
        check(widget, "tool tip", widget->toolTip());
        check(widget, "status tip", widget->statusTip());
        if (!readsShownText(widget->accessibleName(), shownText(widget)))
            check(widget, "accessible name", widget->accessibleName());
        check(widget, "accessible description", widget->accessibleDescription());

        if (auto *label = qobject_cast<QLabel *>(widget)) {
            check(widget, "text", label->text());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            check(widget, "text", button->text());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            check(widget, "title", group->title());
        } else if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            checkActions(bar->actions());
        } else if (auto *toolBar = qobject_cast<QToolBar *>(widget)) {
            check(widget, "tool bar's name", toolBar->windowTitle());
        } else if (auto *edit = qobject_cast<QLineEdit *>(widget)) {
            check(widget, "placeholder", edit->placeholderText());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            for (int i = 0; i < combo->count(); ++i)
                check(widget, "item", combo->itemText(i), combo, i);
            check(combo->view(), "accessible name of its list", combo->view()->accessibleName());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i) {
                check(widget, "tab", tabs->tabText(i));
                check(widget, "tab's tool tip", tabs->tabToolTip(i));
            }
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            for (int section = 0; header->model() && section < header->count(); ++section) {
                if (header->isSectionHidden(section))
                    continue;
                check(widget, "column", header->model()->headerData(section, header->orientation()).toString());
                check(widget, "column's tool tip",
                      header->model()->headerData(section, header->orientation(), Qt::ToolTipRole).toString());
            }
        } else if (auto *view = qobject_cast<QAbstractItemView *>(widget)) {
            checkItems(view);
        } else if (auto *status = qobject_cast<QStatusBar *>(widget)) {
            check(widget, "message", status->currentMessage());
        }
        if (auto *dialog = qobject_cast<QFileDialog *>(widget)) {
            for (const QString &filter : dialog->nameFilters())
                check(widget, "file filter", filter);
        }
    }
};

QString sizeText(const QSize &size)
{
    return QStringLiteral("%1x%2").arg(size.width()).arg(size.height());
}

// The texts of `window` that its controls cut or elide, one report line each with the room the
// text needs and the room it has. Each control is measured by its own size hints.
QStringList cutTexts(QWidget *window)
{
    QStringList cut;
    const auto report = [&cut](const QWidget *widget, const QString &text, const QSize &needs, const QSize &has) {
        cut << QStringLiteral("%1: \"%2\" needs %3, has %4")
                   .arg(describe(widget), text, sizeText(needs), sizeText(has));
    };
    for (QWidget *widget : shownWidgets(window)) {
        if (qtOwn(widget, window))
            continue;
        if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->text().isEmpty())
                continue; // a picture
            // Word-wrapped: its longest word on a line of its own, and every line of the text.
            // Otherwise its one line or its lines as they are.
            const QSize needs = label->wordWrap() ? QSize(label->minimumSizeHint().width(),
                                                          label->heightForWidth(label->width()))
                                                  : label->sizeHint();
            if (label->width() < needs.width() || label->height() < needs.height())
                report(label, label->text(), needs, label->size());
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            if (button->text().isEmpty())
                continue; // a picture, or a control that draws its own words
            const QSize needs = button->minimumSizeHint();
            if (button->width() < needs.width() || button->height() < needs.height())
                report(button, button->text(), needs, button->size());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            const QSize needs = group->minimumSizeHint();
            if (group->width() < needs.width())
                report(group, group->title(), needs, group->size());
        } else if (auto *combo = qobject_cast<QComboBox *>(widget)) {
            // Its size hint holds its longest entry: narrower, that entry is elided once chosen.
            const QSize needs = combo->sizeHint();
            if (combo->width() < needs.width()) {
                QStringList items;
                for (int i = 0; i < combo->count(); ++i)
                    items << combo->itemText(i);
                report(combo, items.join(QLatin1String(" | ")), needs, combo->size());
            }
        } else if (auto *header = qobject_cast<QHeaderView *>(widget)) {
            for (int section = 0; header->model() && section < header->count(); ++section) {
                const QString text = header->model()->headerData(section, header->orientation()).toString();
                if (header->isSectionHidden(section) || text.isEmpty())
                    continue;
                const int needs = header->sectionSizeHint(section);
                const int has = header->sectionSize(section);
                if (has < needs)
                    report(header, text, QSize(needs, header->height()), QSize(has, header->height()));
            }
        } else if (auto *list = qobject_cast<QListView *>(widget)) {
            const QAbstractItemModel *model = list->model();
            for (int row = 0; model && row < model->rowCount(list->rootIndex()); ++row) {
                const QModelIndex index = model->index(row, list->modelColumn(), list->rootIndex());
                const QRect shown = list->visualRect(index);
                if (shown.isEmpty())
                    continue;
                const int room = list->viewport()->width() - std::max(0, shown.left());
                const QSize needs = list->sizeHintForIndex(index);
                if (room < needs.width())
                    report(list, index.data().toString(), needs, QSize(room, shown.height()));
            }
        }
    }
    return cut;
}

// One set of texts that share their Alt+letter keys: a window's own (its menu bar, buttons,
// labels of fields and group titles), or one menu's.
class AcceleratorSet
{
public:
    explicit AcceleratorSet(QString name)
        : m_name(std::move(name))
    {
    }

    void add(const QObject *owner, const QString &text)
    {
        const QKeySequence key = QKeySequence::mnemonic(text);
        if (!key.isEmpty())
            m_keys[key.toString(QKeySequence::PortableText).toCaseFolded()]
                << QStringLiteral("\"%1\" (%2)").arg(text, describe(owner));
    }

    void reportClashes(QStringList &clashes) const
    {
        for (auto key = m_keys.cbegin(); key != m_keys.cend(); ++key) {
            if (key.value().size() > 1)
                clashes << QStringLiteral("%1, %2: %3").arg(m_name, key.key(), key.value().join(QLatin1String(", ")));
        }
    }

private:
    QString m_name;
    QMap<QString, QStringList> m_keys;
};

void menuClashes(const QMenu *menu, QStringList &clashes)
{
    AcceleratorSet set(QStringLiteral("menu \"%1\"").arg(menu->title()));
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        set.add(action, action->text());
        if (const QMenu *submenu = action->menu())
            menuClashes(submenu, clashes);
    }
    set.reportClashes(clashes);
}

// The accelerators of `window` that two of its texts share. The menu bar's keys, the buttons' and
// the field labels' all answer Alt+letter anywhere in the window: they are one set.
QStringList acceleratorClashes(QWidget *window)
{
    QStringList clashes;
    AcceleratorSet own(QStringLiteral("window"));
    for (QWidget *widget : shownWidgets(window)) {
        if (auto *bar = qobject_cast<QMenuBar *>(widget)) {
            for (const QAction *action : bar->actions()) {
                if (action->isSeparator() || !action->isVisible())
                    continue;
                own.add(action, action->text());
                if (const QMenu *menu = action->menu())
                    menuClashes(menu, clashes);
            }
        } else if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
            own.add(button, button->text());
        } else if (auto *label = qobject_cast<QLabel *>(widget)) {
            if (label->buddy())
                own.add(label, label->text());
        } else if (auto *group = qobject_cast<QGroupBox *>(widget)) {
            own.add(group, group->title());
        } else if (auto *tabs = qobject_cast<QTabBar *>(widget)) {
            for (int i = 0; i < tabs->count(); ++i)
                own.add(tabs, tabs->tabText(i));
        }
    }
    own.reportClashes(clashes);
    return clashes;
}

// Writes every finding to the test's log, then fails with their number.
void verifyNone(const QStringList &findings, const char *kind)
{
    for (const QString &finding : findings)
        qWarning().noquote() << kind << "-" << finding;
    QVERIFY2(findings.isEmpty(), qPrintable(QStringLiteral("%1 %2").arg(findings.size()).arg(QLatin1String(kind))));
}

void addWindowRows()
{
    QTest::addColumn<int>("row");
    const QList<test::SuiteWindow> windows = test::suiteWindows();
    for (int i = 0; i < windows.size(); ++i)
        QTest::newRow(qPrintable(windows.at(i).name)) << i;
}

} // namespace

// Every window of the suite in the pseudo-language, where each translated text is longer than its
// English source and marked: a text without the marks skipped translation, a control too narrow
// for it cuts it. Accelerators are checked there and in every real language. Each finding is
// written to the log with the widget that shows it; the row then fails with their number.
class TestPseudoLanguage : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        applyLauncherIdentity(*qApp);
        const qreal expectedScale = qEnvironmentVariable("TAVRIN_EXPECTED_SCALE", QStringLiteral("1")).toDouble();
        QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), expectedScale);
        // The language is a setting of the user's: in a home of the test's own.
        m_home = std::make_unique<test::TempHome>();
        QVERIFY(m_home->isValid());
        QVERIFY(QDir().mkpath(suiteDataFolder()));
        useLanguage(kPseudoLanguage);
        // The pseudo-language is loaded: a text of the home screen comes back marked.
        const QString sample = QCoreApplication::translate("HomeScreen", "Recent Files");
        QVERIFY2(sample.startsWith(kOpenMark) && sample.endsWith(kCloseMark), qPrintable(sample));
    }
    void cleanupTestCase()
    {
        m_home.reset();
    }
    void cleanup()
    {
        test::cancelModalHandlers();
    }

    // Every text a window shows went through the translation system.
    void everyTextTranslated_data() { addWindowRows(); }
    void everyTextTranslated()
    {
        QFETCH(int, row);
        useLanguage(kPseudoLanguage);
        bool checked = false;
        TextSurvey survey;
        test::suiteWindows().at(row).open([&](QWidget *window) {
            for (QWidget *widget : shownWidgets(window))
                survey.checkWidget(widget, window);
            checked = true;
        });
        QVERIFY(checked);
        verifyNone(survey.untranslated, "texts without translation");
    }

    // No control cuts or elides its text, though every text is longer than in English.
    void noTextCut_data() { addWindowRows(); }
    void noTextCut()
    {
        QFETCH(int, row);
        useLanguage(kPseudoLanguage);
        QStringList cut;
        bool checked = false;
        test::suiteWindows().at(row).open([&](QWidget *window) {
            cut = cutTexts(window);
            checked = true;
        });
        QVERIFY(checked);
        verifyNone(cut, "cut texts");
    }

    // Within a window and within each menu, no two texts share an accelerator, in every language.
    void acceleratorsDistinct_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("row");
        const QList<test::SuiteWindow> windows = test::suiteWindows();
        // The pseudo-language first, then each language the suite ships besides English.
        QStringList languages{kPseudoLanguage};
        for (const SuiteLanguage &language : suiteLanguages()) {
            if (language.tag != QLatin1String("en"))
                languages << language.tag;
        }
        for (const QString &language : std::as_const(languages)) {
            for (int i = 0; i < windows.size(); ++i) {
                // Qt's own file dialog: every accelerator in it is Qt's, translated by Qt.
                if (windows.at(i).name.endsWith(QLatin1String("open dialog")))
                    continue;
                QTest::addRow("%s: %s", qPrintable(language), qPrintable(windows.at(i).name)) << language << i;
            }
        }
    }
    void acceleratorsDistinct()
    {
        QFETCH(QString, language);
        QFETCH(int, row);
        useLanguage(language);
        if (QTest::currentTestFailed())
            return;
        QStringList clashes;
        bool checked = false;
        test::suiteWindows().at(row).open([&](QWidget *window) {
            QVERIFY2(!qobject_cast<QFileDialog *>(window), "Qt's file dialog, left out of this check by its name");
            clashes = acceleratorClashes(window);
            checked = true;
        });
        QVERIFY(checked);
        verifyNone(clashes, "shared accelerators");
    }

private:
    // Chooses `language` as a user does in Settings and loads it as a program does at start.
    void useLanguage(const QString &language)
    {
        if (m_language == language)
            return;
        QVERIFY(saveLanguageSetting(language));
        QCOMPARE(applySuiteLanguage(programDir()), language);
        m_language = language;
    }

    std::unique_ptr<test::TempHome> m_home;
    QString m_language;
};

QTEST_MAIN(TestPseudoLanguage)
#include "tst_pseudo_language.moc"
