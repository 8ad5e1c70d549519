/*
 * Tests the home window's layout and behaviour: the header logo, the night colours, the sidebar
 * entries, the tile grid and how it widens, the empty state that gives way to the recent table,
 * the template list, what each clickable part sets off, and glyph coverage. Before each test, init
 * makes a fresh temporary home, an application folder and a FakeProgram at the one engine
 * candidate path, then shows a HomeWindow set up with them; cleanup destroys them in reverse.
 * Effects are observed in three places: the launch log's lines, the engine's recorded runs, and
 * the titles a ModalCloser notes as it answers boxes.
 */
#include "fake_program.h"
#include "home_window.h"
#include "launch_log.h"
#include "module_tile.h"
#include "launcher_app.h"
#include "modal_driver.h"
#include "recent_empty_state.h"
#include "recent_store.h"
#include "recent_table.h"
#include "temp_home.h"
#include "test_files.h"
#include "tile_button.h"
#include "sample_documents.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGlyphRun>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRawFont>
#include <QTableWidget>
#include <QTextLayout>
#include <QTimer>
#include <QtTest>

#include <memory>

using namespace tavrin;

namespace {

// Reads the launch log's lines from the path launchLogPath gives, so that an empty list means
// nothing was launched.
QStringList logMessages()
{
    return test::launchLogMessages(launchLogPath());
}

// While it lives, closes every modal box or dialog that opens and notes its title.
class ModalCloser : public QObject
{
public:
    // A modal box or dialog runs its own event loop, and this timer keeps firing inside it, so the
    // box is noted and closed within about 20 ms without blocking the test; the timer is a member,
    // so it stops when the closer goes away.
    ModalCloser()
    {
        connect(&m_poll, &QTimer::timeout, this, [this] {
            QWidget *modal = QApplication::activeModalWidget();
            // Nothing is noted when no modal widget is active or when it is not yet visible.
            if (!modal || !modal->isVisible())
                return;
            titles << modal->windowTitle();
            test::closeModal(modal);
        });
        m_poll.start(20);
    }

    QStringList titles;

private:
    QTimer m_poll;
};

// Returns the first push button, in findChildren order, whose text matches exactly; returns
// nullptr if none does.
QPushButton *buttonWithText(QWidget &window, const QString &text)
{
    const QList<QPushButton *> buttons = window.findChildren<QPushButton *>();
    for (QPushButton *button : buttons) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// Turns a UTF-8 label into a QString, so the export buttons are named the same way in the data
// rows and in the checks.
QString exportLabel(const char *word)
{
    return QString::fromUtf8(word);
}

} // namespace

class TestHomeLayout : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyLauncherIdentity(*qApp); }

    // The single fixed engine candidate is the FakeProgram's path, so each engine start the window
    // makes is recorded there; the wait for exposure makes geometry and grabs meaningful.
    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        m_setup.applicationDir = m_home->filePath(QStringLiteral("app"));
        QDir().mkpath(m_setup.applicationDir);
        m_setup.engineSources.fixedCandidates = {m_home->filePath(QStringLiteral("engine/soffice"))};
        m_engine = std::make_unique<test::FakeProgram>(m_setup.engineSources.fixedCandidates.first());
        QVERIFY(m_engine->isValid());
        m_window = std::make_unique<HomeWindow>();
        m_window->setLaunchSetup(m_setup);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    // The window goes first, then the engine, then the home whose folders hold both.
    void cleanup()
    {
        m_window.reset();
        m_engine.reset();
        m_home.reset();
    }

    // The logo is taken to be the label that has a pixmap; every label's text is gathered for the
    // text checks below.
    void header()
    {
        QWidget *central = m_window->centralWidget();
        QCOMPARE(central->objectName(), QStringLiteral("central"));
        const QList<QLabel *> labels = central->findChildren<QLabel *>();
        QLabel *logo = nullptr;
        QStringList texts;
        for (QLabel *label : labels) {
            if (!label->pixmap().isNull())
                logo = label;
            texts << label->text();
        }
        QVERIFY(logo);
        // 320 by 180 scaled to 96 high gives a width of 320 × 96 / 180 = 170.67, rounded to 171.
        QCOMPARE(logo->pixmap().size(), QSize(171, 96)); // 320 x 180 scaled to 96 high
        QCOMPARE(logo->minimumHeight(), 96);
        QCOMPARE(logo->maximumHeight(), 96);
        QCOMPARE(logo->parentWidget()->height(), 110);
        QCOMPARE(QPixmap(QStringLiteral(":/logo-header.png")).size(), QSize(320, 180));
        // The header's copy is the large logo as a smooth scale would show it, pixel for pixel.
        QCOMPARE(logo->pixmap().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
                 QImage(QStringLiteral(":/logo-header.png"))
                     .scaledToHeight(96, Qt::SmoothTransformation)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied));
        for (const char *text : {"Office Productivity Suite", "Recent Files", "Quick Actions", "Export Options",
                                 "Create From Template"})
            QVERIFY2(texts.contains(QString::fromUtf8(text)), text);
        QVERIFY(texts.contains(QStringLiteral("Create  \u2022  Edit  \u2022  Dictate  \u2022  Record  \u2022  "
                                              "Fill & Sign  \u2022  Print  \u2022  Export")));
        QVERIFY(texts.contains(QStringLiteral("View All Recent Files  \u203A")));
    }

    // What the night look paints: page, sidebar and right column backgrounds, the selected entry
    // and the gold rule.
    void nightLookTakesEffect()
    {
        // The whole window is grabbed once and single pixels are read from it as #rrggbb names.
        const QImage shot = m_window->grab().toImage();
        QListWidget *sidebar = m_window->findChild<QListWidget *>();
        const QPoint sidebarOrigin = sidebar->mapTo(m_window.get(), QPoint(0, 0));
        auto colourAt = [&](QPoint p) { return shot.pixelColor(p).name(); };

        // 120 pixels in and 5 above the sidebar's bottom lies below its last entry, on the
        // sidebar's own background.
        QCOMPARE(colourAt(sidebarOrigin + QPoint(120, sidebar->height() - 5)), QStringLiteral("#050a11"));
        const QRect home = sidebar->visualItemRect(sidebar->item(0));
        // Inside the Home entry, 20 pixels from its right edge and 4 below its top: the selected
        // entry's colour, since Home starts selected.
        QCOMPARE(colourAt(sidebar->viewport()->mapTo(m_window.get(), home.topRight() + QPoint(-20, 4))),
                 QStringLiteral("#1a2838"));
        // Between the sidebar and the tiles: the page background.
        QCOMPARE(colourAt(sidebarOrigin + QPoint(250, sidebar->height() - 5)), QStringLiteral("#05090f"));
        // The gold rule's middle, just above the body.
        QCOMPARE(colourAt(QPoint(m_window->width() / 2, sidebarOrigin.y() - 1)), QStringLiteral("#f5a623"));
        // Right column: bottom corner area.
        QCOMPARE(colourAt(QPoint(m_window->width() - 5, m_window->height() - 5)), QStringLiteral("#050a11"));
    }

    void sidebar()
    {
        QListWidget *sidebar = m_window->findChild<QListWidget *>();
        QVERIFY(sidebar);
        // Labels and keys run in parallel; the three separators have empty text and the key "sep".
        const QStringList labels{"Home", "New", "Open", "Recent Files", "", "Print", "Export to PDF",
                                 "Export to DOCX", "", "Settings", "Help", "About TAVRIN", "", "Exit"};
        const QStringList keys{"home", "new", "open", "recent", "sep", "print", "export_pdf", "export_docx", "sep",
                               "settings", "help", "about", "sep", "exit"};
        QCOMPARE(sidebar->count(), 14);
        int separators = 0;
        for (int i = 0; i < sidebar->count(); ++i) {
            const QListWidgetItem *item = sidebar->item(i);
            QCOMPARE(item->text(), labels.at(i));
            QCOMPARE(item->data(Qt::UserRole).toString(), keys.at(i));
            if (keys.at(i) == QLatin1String("sep")) {
                ++separators;
                // Separators carry no item flags, so they can be neither selected nor enabled, and
                // each one is a 10 pixel gap.
                QCOMPARE(item->flags(), Qt::NoItemFlags);
                QCOMPARE(item->sizeHint(), QSize(0, 10));
                QCOMPARE(sidebar->visualItemRect(item).height(), 10);
            } else {
                QVERIFY(item->flags() & Qt::ItemIsSelectable);
                // Its pictograph is a drawn icon beside the words, not a character of some font.
                QVERIFY(!item->icon().isNull());
                QCOMPARE(item->icon().name(), QString());
                // Evenly spaced.
                QCOMPARE(sidebar->visualItemRect(item).height(), sidebar->visualItemRect(sidebar->item(0)).height());
            }
        }
        QCOMPARE(separators, 3);
        // At start exactly one entry, Home, is selected.
        QCOMPARE(sidebar->selectedItems(), QList<QListWidgetItem *>{sidebar->item(0)});
        QCOMPARE(sidebar->focusPolicy(), Qt::StrongFocus); // a click gives it the focus too
        QCOMPARE(sidebar->width(), 240);
        QCOMPARE(sidebar->font().pixelSize(), 14);
    }

    void tilesAndWidening()
    {
        // The checks take tiles 0 and 1 as the first row and tiles 2 and 3 as the second, in
        // findChildren order.
        const QList<TileButton *> tiles = m_window->findChildren<TileButton *>();
        QCOMPARE(tiles.size(), 4);
        auto at = [](TileButton *t) { return t->geometry(); };
        QCOMPARE(at(tiles[0]).top(), at(tiles[1]).top());
        QCOMPARE(at(tiles[2]).top(), at(tiles[3]).top());
        QVERIFY(at(tiles[0]).bottom() < at(tiles[2]).top());
        QCOMPARE(at(tiles[0]).left(), at(tiles[2]).left());
        QVERIFY(at(tiles[0]).right() < at(tiles[1]).left());
        // geometry().right() is the last pixel inside a tile, so left − right − 1 counts the empty
        // pixels between the columns: 32.
        QCOMPARE(at(tiles[1]).left() - at(tiles[0]).right() - 1, 32);

        QListWidget *sidebar = m_window->findChild<QListWidget *>();
        // The right column is taken to be the parent widget of the Export to PDF button.
        QWidget *right = buttonWithText(*m_window, exportLabel("Export to PDF"))->parentWidget();
        const int tileWidth = tiles[0]->width();
        m_window->resize(m_window->width() + 300, m_window->height());
        // The 300 extra pixels are split between the two tile columns, 150 each, while the sidebar
        // and the right column keep 240 and 340; QTRY waits for the layout to reflow after the
        // resize.
        QTRY_COMPARE(tiles[0]->width(), tileWidth + 150); // the two tile columns share the 300 pixels
        QCOMPARE(sidebar->width(), 240);
        QCOMPARE(right->width(), 340);
        // The export options' chevrons sit at the buttons' right edges, not mid-button.
        for (const char *word : {"Export to PDF", "Export to DOCX"}) {
            QPushButton *button = buttonWithText(*m_window, exportLabel(word));
            QVERIFY(button);
            auto *chevron = button->findChild<QLabel *>(QStringLiteral("chevron"));
            QVERIFY(chevron);
            QCOMPARE(chevron->text(), QStringLiteral("\u203A"));
            // The chevron ends within 24 pixels of the button's right edge and begins more than 32
            // pixels past the end of the button's text.
            QVERIFY2(chevron->geometry().right() >= button->width() - 24, word);
            QVERIFY(chevron->geometry().left() > button->fontMetrics().horizontalAdvance(button->text()) + 32);
        }
    }

    // A first start lists nothing: a plain sentence with Open and New takes the table's place.
    void recentEmptyState()
    {
        auto *empty = m_window->findChild<RecentEmptyState *>();
        QVERIFY(empty);
        // No table is made for an empty list.
        QVERIFY(!m_window->findChild<RecentTable *>());
        QVERIFY(empty->isVisible());
        QCOMPARE(empty->label()->text(), QStringLiteral("No recent documents yet. Open or create one to see it here."));
        QCOMPARE(empty->openButton()->text(), QStringLiteral("Open"));
        QCOMPARE(empty->newButton()->text(), QStringLiteral("New"));
        // The empty state is 190 high, the same height the table is given when it takes over
        // below.
        QCOMPARE(empty->height(), 190);
        // Beside the sentence, on its line.
        const QRect text(empty->label()->mapTo(m_window.get(), QPoint()), empty->label()->size());
        for (QPushButton *button : {empty->openButton(), empty->newButton()}) {
            const QRect at(button->mapTo(m_window.get(), QPoint()), button->size());
            // Each button lies to the right of the sentence and overlaps it vertically, so all
            // three share a line.
            QVERIFY(at.left() > text.right());
            QVERIFY(at.top() < text.bottom() && at.bottom() > text.top());
        }
        QVERIFY(empty->openButton()->geometry().right() < empty->newButton()->geometry().left());
        for (QLabel *label : m_window->findChildren<QLabel *>())
            QVERIFY(!label->text().contains(QStringLiteral("Demo")));

        // New starts a blank document, as the tile does.
        QTest::mouseClick(empty->newButton(), Qt::LeftButton);
        const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().arguments.value(0), QStringLiteral("--writer"));
        // Open asks for a file.
        ModalCloser closer;
        QTest::mouseClick(empty->openButton(), Qt::LeftButton);
        QCOMPARE(closer.titles, QStringList{QStringLiteral("Open")});

        // The first document in a store brings the table back.
        const QString path = m_home->filePath(QStringLiteral("Documents/Report.docx"));
        QVERIFY(test::writeTestFile(path, test::sampleDocument(QFileInfo(path).suffix())));
        QVERIFY(Tavrin::RecentStore::push(Tavrin::RecentStore::settingsPathOf(QStringLiteral("Tavrin Write")), path));
        // refreshRecent rebuilds the section from the store, and the first listed document swaps
        // the empty state for the table.
        m_window->refreshRecent();
        auto *table = m_window->findChild<RecentTable *>();
        QVERIFY(table);
        QVERIFY(table->isVisible());
        QVERIFY(!empty->isVisible());
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("Report.docx"));
        QCOMPARE(table->height(), 190); // in the empty state's place, at its height
        // Keyboard order: the table comes next after "View All Recent Files".
        auto *viewAll = m_window->findChild<QLabel *>(QStringLiteral("viewAllRecent"));
        QVERIFY(viewAll);
        QCOMPARE(viewAll->nextInFocusChain(), table);
    }

    void recentTable()
    {
        const QString folder = m_home->filePath(QStringLiteral("Documents"));
        const QStringList names{"Letter.docx", "Slides.pptx", "Budget.xlsx", "Form.pdf"};
        // Pushed in reverse order; the names shown are sorted before being compared, so the check
        // does not depend on the order the store keeps.
        for (int r = names.size() - 1; r >= 0; --r) {
            const QString path = folder + QLatin1Char('/') + names.at(r);
            QVERIFY(test::writeTestFile(path, test::sampleDocument(QFileInfo(path).suffix())));
            QVERIFY(Tavrin::RecentStore::push(Tavrin::RecentStore::settingsPathOf(QStringLiteral("Tavrin Write")), path));
        }
        m_window->refreshRecent();
        auto *table = m_window->findChild<QTableWidget *>();
        QVERIFY(table);
        QCOMPARE(table->rowCount(), 4);
        QCOMPARE(table->columnCount(), 5);
        QStringList headers;
        for (int c = 0; c < 5; ++c)
            headers << table->horizontalHeaderItem(c)->text();
        QCOMPARE(headers, (QStringList{"Name", "Type", "Location", "Date Modified", ""}));
        QStringList shown;
        for (int r = 0; r < 4; ++r) {
            shown << table->item(r, 0)->text();
            // The type column is the file suffix in capitals, for example XLSX for Budget.xlsx.
            QCOMPARE(table->item(r, 1)->text(), QFileInfo(table->item(r, 0)->text()).suffix().toUpper());
            QCOMPARE(table->item(r, 2)->text(), QDir::toNativeSeparators(folder));
            QVERIFY(!table->item(r, 3)->text().isEmpty());
            // The date is shown whole.
            QVERIFY(table->fontMetrics().horizontalAdvance(table->item(r, 3)->text()) < table->columnWidth(3));
            QCOMPARE(table->item(r, 4)->text(), QStringLiteral("\u2026"));
        }
        shown.sort();
        QStringList sorted = names;
        sorted.sort();
        QCOMPARE(shown, sorted);
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(0), QHeaderView::Stretch);
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(2), QHeaderView::Stretch);
        QCOMPARE(table->horizontalHeader()->sectionResizeMode(1), QHeaderView::Interactive);
        QVERIFY(!table->verticalHeader()->isVisible());
        QVERIFY(!table->showGrid());
        QCOMPARE(table->height(), 190);
        QCOMPARE(table->selectionBehavior(), QAbstractItemView::SelectRows);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);

        // A click selects the whole row and starts nothing; a double click opens the document, not
        // an editor of the cell.
        const QPoint cell = table->visualItemRect(table->item(2, 1)).center();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell);
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QCOMPARE(table->selectionModel()->selectedRows().first().row(), 2);
        // One selected row across five columns gives five selected items.
        QCOMPARE(table->selectedItems().size(), 5);
        QVERIFY(logMessages().isEmpty());
        const QString clicked = table->item(2, 0)->text();
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, cell);
        QVERIFY(table->findChildren<QLineEdit *>().isEmpty());
        // A double click opens the document: the first log line ends with args= followed by the
        // document's full path, and no cell editor appears.
        QVERIFY(logMessages().value(0).endsWith(QStringLiteral("args=") + folder + QLatin1Char('/') + clicked));
    }

    void templateList()
    {
        auto *combo = m_window->findChild<QComboBox *>();
        QVERIFY(combo);
        QStringList entries;
        for (int i = 0; i < combo->count(); ++i) {
            entries << combo->itemText(i);
            // Entries carry no item data, so the choice is read from the text alone.
            QVERIFY(!combo->itemData(i).isValid());
        }
        QCOMPARE(entries, (QStringList{"Select a Template", "Blank Document", "Meeting Notes",
                                       "IEP / 504 Accommodations", "Lesson Plan", "Invoice", "Newsletter"}));
        QCOMPARE(combo->currentIndex(), 0);

        ModalCloser closer;
        combo->setCurrentIndex(combo->findText(QStringLiteral("Lesson Plan")));
        test::settleEvents(); // whatever the choice set off has run
        // Choosing a template changes the current text but launches nothing and opens no box.
        QCOMPARE(combo->currentText(), QStringLiteral("Lesson Plan"));
        QVERIFY(logMessages().isEmpty());
        QVERIFY(closer.titles.isEmpty());
    }

    // Every clickable part of the screen, clicked for real, and what reaches the launch routine
    // or the action dispatch as a result.
    void clicks_data()
    {
        QTest::addColumn<QString>("kind");        // tile, sidebar, button
        QTest::addColumn<QString>("which");       // tile index, or the widget's text
        QTest::addColumn<QString>("key");         // the key a sidebar entry carries
        QTest::addColumn<QString>("firstLog");    // first launch-log line the click causes, or none
        QTest::addColumn<QString>("engine");      // component switch the engine receives, or none
        QTest::addColumn<QString>("modal");       // title of the box or dialog shown first, or none
        QTest::addColumn<bool>("quits");

        // An empty string stands for "none" in every text column below.
        const QString none;
        QTest::newRow("tile Writer") << "tile" << "0" << none << "launch exe=TavrinWrite.exe args=" << "--writer"
                                     << none << false;
        QTest::newRow("tile Spreadsheet") << "tile" << "1" << none << "launch exe=TavrinSheets.exe args=" << "--calc"
                                          << none << false;
        QTest::newRow("tile Presentation") << "tile" << "2" << none << "launch exe=TavrinPresent.exe args="
                                           << "--impress" << none << false;
        QTest::newRow("tile PDF") << "tile" << "3" << none << "launch exe=TavrinPDF.exe args=" << none << none
                                  << false;

        // In this table empty C strings also mean "none"; each entry becomes one data row named
        // after its key.
        struct Entry { const char *text; const char *key; const char *log; const char *engine; const char *modal; bool quits; };
        const Entry sidebar[] = {
            {"Home", "home", "", "", "", false},
            {"New", "new", "launch exe=TavrinWrite.exe args=", "--writer", "", false},
            {"Open", "open", "", "", "Open", false},
            {"Recent Files", "recent", "", "", "", false},
            {"Print", "print", "launch exe=TavrinPrintCenter.exe args=", "", "", false},
            {"Export to PDF", "export_pdf", "launch exe=TavrinExport.exe args=--to,pdf", "", "", false},
            {"Export to DOCX", "export_docx", "launch exe=TavrinExport.exe args=--to,docx", "", "", false},
            {"Settings", "settings", "launch exe=TavrinSettings.exe args=", "", "", false},
            {"Help", "help", "", "", "Help", false},
            {"About TAVRIN", "about", "", "", "About TAVRIN Meridel", false},
            {"Exit", "exit", "", "", "", true},
        };
        for (const Entry &e : sidebar) {
            QTest::addRow("sidebar %s", e.key) << "sidebar" << QString::fromUtf8(e.text) << QString::fromUtf8(e.key)
                                               << QString::fromUtf8(e.log) << QString::fromUtf8(e.engine)
                                               << QString::fromUtf8(e.modal) << e.quits;
        }
        // Index 4 is the first separator; clicking it must cause nothing at all.
        QTest::newRow("sidebar separator") << "separator" << "4" << "sep" << none << none << none << false;

        QTest::newRow("quick New") << "button" << "New" << none << "launch exe=TavrinWrite.exe args="
                                   << "--writer" << none << false;
        QTest::newRow("quick Open") << "button" << "Open" << none << none << none << "Open" << false;
        QTest::newRow("quick Print") << "button" << "Print" << none
                                     << "launch exe=TavrinPrintCenter.exe args=" << none << none << false;
        QTest::newRow("quick Export") << "button" << "Export" << none
                                      << "launch exe=TavrinExport.exe args=" << none << none << false;
        QTest::newRow("export PDF") << "button" << exportLabel("Export to PDF") << none
                                    << "launch exe=TavrinExport.exe args=--to,pdf" << none << none << false;
        QTest::newRow("export DOCX") << "button" << exportLabel("Export to DOCX") << none
                                     << "launch exe=TavrinExport.exe args=--to,docx" << none << none << false;
    }

    void clicks()
    {
        QFETCH(QString, kind);
        QFETCH(QString, which);
        QFETCH(QString, key);
        QFETCH(QString, firstLog);
        QFETCH(QString, engine);
        QFETCH(QString, modal);
        QFETCH(bool, quits);

        auto *sidebar = m_window->findChild<QListWidget *>();
        ModalCloser closer;
        auto click = [&] {
            if (kind == QLatin1String("tile")) {
                TileButton *tile = m_window->findChildren<TileButton *>().value(which.toInt());
                QVERIFY(tile);
                QTest::mouseClick(tile, Qt::LeftButton);
            } else if (kind == QLatin1String("sidebar") || kind == QLatin1String("separator")) {
                // A separator has no text to find it by, so it is taken by its index; other
                // entries are found by exact text and must carry the expected key.
                QListWidgetItem *item = kind == QLatin1String("separator")
                    ? sidebar->item(which.toInt())
                    : sidebar->findItems(which, Qt::MatchExactly).value(0);
                QVERIFY(item);
                QCOMPARE(item->data(Qt::UserRole).toString(), key);
                QTest::mouseClick(sidebar->viewport(), Qt::LeftButton, {}, sidebar->visualItemRect(item).center());
                // A click on a real entry also makes it the current item; a separator is not
                // expected to become current.
                if (kind == QLatin1String("sidebar"))
                    QCOMPARE(sidebar->currentItem(), item);
            } else {
                QPushButton *button = buttonWithText(*m_window, which);
                QVERIFY2(button, qPrintable(which));
                QTest::mouseClick(button, Qt::LeftButton);
            }
        };
        // The click runs inside the application's event loop, as in the launcher, so that a quit
        // request ends that loop; otherwise the guard ends it with 7 once the click is handled.
        // A box the click opens has been answered once click() returns (the closer answers it from
        // the box's own loop); the exit request queued after the click runs after what it posted.
        QObject guard;
        // The single shot runs the click once exec has started the application's own loop.
        QTimer::singleShot(0, m_window.get(), [&] {
            click();
            // The queued exit runs after the click's queued work, so the loop ends with 7 unless
            // the click itself already asked it to quit, which ends it with 0.
            QMetaObject::invokeMethod(&guard, [] { QCoreApplication::exit(7); }, Qt::QueuedConnection);
        });
        const int loopResult = QApplication::exec();
        // Only a click that quits the application, such as Exit, ends the loop with 0.
        QCOMPARE(loopResult == 0, quits);

        const QStringList log = logMessages();
        // With no expected first line, the click must write nothing at all to the launch log.
        if (firstLog.isEmpty())
            QVERIFY2(log.isEmpty(), qPrintable(log.join(QLatin1Char('\n'))));
        else
            QCOMPARE(log.value(0), firstLog);

        // When a log line is expected but no box, the boxes are left unchecked; when a box is
        // expected, its title must be the first one noted.
        if (modal.isEmpty() && firstLog.isEmpty())
            QVERIFY2(closer.titles.isEmpty(), qPrintable(closer.titles.join(QLatin1Char(','))));
        else if (!modal.isEmpty())
            QCOMPARE(closer.titles.value(0), modal);

        if (!engine.isEmpty()) {
            const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().arguments.value(0), engine);
        } else {
            // "New" surely starts the engine: once its run is recorded, a start by the click would be too.
            QVERIFY(QMetaObject::invokeMethod(m_window.get(), "onSidebarAction", Q_ARG(QString, QStringLiteral("new"))));
            const QList<test::ProgramRecord> runs = m_engine->waitForRuns(1);
            QCOMPARE(runs.size(), 1);
            QCOMPARE(runs.first().arguments.value(0), QStringLiteral("--writer"));
        }
    }

    // Every character the screen shows has a real glyph (not the missing-glyph box) in the font
    // that ends up drawing it, fallbacks included.
    void everyCharacterHasAGlyph()
    {
        // A listed document, so that the recent table and its texts are on the screen too.
        const QString path = m_home->filePath(QStringLiteral("Documents/Report.docx"));
        QVERIFY(test::writeTestFile(path, test::sampleDocument(QFileInfo(path).suffix())));
        QVERIFY(Tavrin::RecentStore::push(Tavrin::RecentStore::settingsPathOf(QStringLiteral("Tavrin Write")), path));
        m_window->refreshRecent();
        QList<QPair<QString, QFont>> shown;
        // The window title is checked in the application font, since the title bar does not use a
        // widget font.
        shown << qMakePair(m_window->windowTitle(), QApplication::font());
        for (QLabel *label : m_window->findChildren<QLabel *>())
            shown << qMakePair(label->text(), label->font());
        for (QAbstractButton *button : m_window->findChildren<QPushButton *>())
            shown << qMakePair(button->text(), button->font());
        auto *sidebar = m_window->findChild<QListWidget *>();
        for (int i = 0; i < sidebar->count(); ++i)
            shown << qMakePair(sidebar->item(i)->text(), sidebar->font());
        auto *table = m_window->findChild<QTableWidget *>();
        QVERIFY(table);
        for (int c = 0; c < table->columnCount(); ++c) {
            shown << qMakePair(table->horizontalHeaderItem(c)->text(), table->horizontalHeader()->font());
            for (int r = 0; r < table->rowCount(); ++r)
                shown << qMakePair(table->item(r, c)->text(), table->font());
        }
        auto *combo = m_window->findChild<QComboBox *>();
        for (int i = 0; i < combo->count(); ++i)
            shown << qMakePair(combo->itemText(i), combo->font());
        const QFont tileFont = m_window->findChild<TileButton *>()->font();
        // Tile titles and subtitles come from moduleTiles and are checked in the tile font,
        // together with the text "PDF".
        for (const ModuleTile &tile : moduleTiles())
            shown << qMakePair(tile.title, tileFont) << qMakePair(tile.subtitle, tileFont);
        shown << qMakePair(QStringLiteral("PDF"), tileFont);

        QStringList missing;
        QSet<QString> checked;
        int symbols = 0;
        for (const auto &[text, font] : shown) {
            for (const QChar c : text) {
                // Each character is laid out once per font family; spaces are skipped because they
                // have nothing to draw.
                if (c.isSpace() || checked.contains(font.family() + c))
                    continue;
                checked.insert(font.family() + c);
                // Counts the distinct non-ASCII characters checked, such as the bullets and
                // chevrons.
                symbols += c.unicode() > 0x7F;
                // Laying out a single character lets font fallback choose the face that would
                // actually draw it.
                QTextLayout layout(QString(c), font);
                layout.beginLayout();
                layout.createLine();
                layout.endLayout();
                const QList<QGlyphRun> runs = layout.glyphRuns();
                // No glyph runs count as not drawn, and so does any glyph index 0, the font's
                // missing-glyph box.
                bool drawn = !runs.isEmpty();
                for (const QGlyphRun &run : runs) {
                    for (const quint32 glyph : run.glyphIndexes())
                        drawn = drawn && glyph != 0;
                }
                if (!drawn)
                    missing << QStringLiteral("U+%1 in %2").arg(c.unicode(), 4, 16, QLatin1Char('0')).arg(font.family());
            }
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));
        // The bullets and the chevrons were among them; the pictographs are drawn, not characters.
        QVERIFY2(symbols >= 2, qPrintable(QString::number(symbols)));
    }

private:
    std::unique_ptr<test::TempHome> m_home;
    std::unique_ptr<test::FakeProgram> m_engine;
    std::unique_ptr<HomeWindow> m_window;
    LaunchSetup m_setup;
};

QTEST_MAIN(TestHomeLayout)
#include "tst_home_layout.moc"
