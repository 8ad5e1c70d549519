#include "doc_window.h"
#include "home_window.h"
#include "launcher_app.h"
#include "module_tile.h"
#include "recent_store.h"
#include "recent_table.h"
#include "settings_window.h"
#include "suite_folders.h"
#include "suite_language.h"
#include "suite_windows.h"
#include "temp_home.h"
#include "tile_button.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStyleOption>
#include <QTableWidget>
#include <QToolBar>
#include <QtTest>

#include <cmath>
#include <memory>

using namespace tavrin;

namespace {

QString programDir()
{
    return QStringLiteral(TAVRIN_PROGRAM_DIR);
}

// Chooses `tag` in Settings and loads it the way every program does at start.
void speak(const QString &tag)
{
    QDir().mkpath(suiteDataFolder());
    QVERIFY(saveLanguageSetting(tag));
    QCOMPARE(applySuiteLanguage(programDir()), tag);
}

QPoint centreIn(const QWidget *widget, const QWidget *window)
{
    return widget->mapTo(window, widget->rect().center());
}

int colourDistance(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

int brightness(const QColor &colour)
{
    return colour.red() + colour.green() + colour.blue();
}

// Which way a chevron painted in `image` points: 1 to the right, -1 to the left, 0 when nothing
// is painted. Its tip is the middle of its height: there its ink lies further that way than at
// its top and bottom.
int pointing(const QImage &image)
{
    const QColor background = image.pixelColor(0, 0);
    QList<double> rowMeans(image.height(), -1);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        double sum = 0;
        int count = 0;
        for (int x = 0; x < image.width(); ++x) {
            if (colourDistance(image.pixelColor(x, y), background) > 120) {
                sum += x;
                ++count;
            }
        }
        if (count == 0)
            continue;
        rowMeans[y] = sum / count;
        if (top < 0)
            top = y;
        bottom = y;
    }
    if (top < 0 || bottom - top < 3)
        return 0;
    const int height = bottom - top + 1;
    double middle = 0;
    double ends = 0;
    int middleRows = 0;
    int endRows = 0;
    for (int y = top; y <= bottom; ++y) {
        if (rowMeans.at(y) < 0)
            continue;
        const int at = y - top;
        if (at >= height / 3 && at < height - height / 3) {
            middle += rowMeans.at(y);
            ++middleRows;
        } else if (at < height / 4 || at >= height - height / 4) {
            ends += rowMeans.at(y);
            ++endRows;
        }
    }
    if (middleRows == 0 || endRows == 0)
        return 0;
    const double lean = middle / middleRows - ends / endRows;
    return lean > 0.5 ? 1 : lean < -0.5 ? -1 : 0;
}

// The gaps between a button's words and its two sides, as painted: {leading, trailing}. The
// chevron inside it does not count.
QPair<int, int> wordGaps(QPushButton *button)
{
    const QImage image = button->grab().toImage();
    const qreal ratio = button->devicePixelRatioF();
    const QColor fill = image.pixelColor(image.width() / 2, int(4 * ratio));
    QRect skip;
    if (const auto *chevron = button->findChild<QLabel *>(QStringLiteral("chevron"))) {
        const QRect at = chevron->geometry().adjusted(-2, -2, 2, 2);
        skip = QRect(at.topLeft() * ratio, at.size() * ratio);
    }
    int first = -1;
    int last = -1;
    for (int y = image.height() / 4; y < image.height() - image.height() / 4; ++y) {
        for (int x = int(4 * ratio); x < image.width() - int(4 * ratio); ++x) {
            if (skip.contains(x, y) || colourDistance(image.pixelColor(x, y), fill) < 100)
                continue;
            first = first < 0 ? x : std::min(first, x);
            last = std::max(last, x);
        }
    }
    if (first < 0)
        return {-1, -1};
    const int left = int(first / ratio);
    const int right = int((image.width() - 1 - last) / ratio);
    return button->isRightToLeft() ? qMakePair(right, left) : qMakePair(left, right);
}

// The columns of `widget`'s painted ink that differ from `background` (sampled at `at`), in
// logical pixels: {first, last}, or {-1, -1}.
QPair<int, int> inkColumns(QWidget *widget, QPoint at, int threshold)
{
    const QImage image = widget->grab().toImage();
    const qreal ratio = widget->devicePixelRatioF();
    const QColor background = image.pixelColor(at * ratio);
    const int inset = int(4 * ratio);
    int first = -1;
    int last = -1;
    for (int y = image.height() / 4; y < image.height() - image.height() / 4; ++y) {
        for (int x = inset; x < image.width() - inset; ++x) {
            if (colourDistance(image.pixelColor(x, y), background) < threshold)
                continue;
            first = first < 0 ? x : std::min(first, x);
            last = std::max(last, x);
        }
    }
    if (first < 0)
        return {-1, -1};
    return {int(first / ratio), int(last / ratio)};
}

TileButton *tileTitled(QWidget *window, const QString &title)
{
    for (TileButton *tile : window->findChildren<TileButton *>()) {
        if (tile->accessibleName() == title)
            return tile;
    }
    return nullptr;
}

// Every label of every form in `window` on the leading side of its field.
void checkForms(QWidget *window, bool mirrored)
{
    for (QFormLayout *form : window->findChildren<QFormLayout *>()) {
        for (int row = 0; row < form->rowCount(); ++row) {
            QLayoutItem *label = form->itemAt(row, QFormLayout::LabelRole);
            QLayoutItem *field = form->itemAt(row, QFormLayout::FieldRole);
            if (!label || !field || !label->widget() || !label->widget()->isVisible())
                continue;
            const QString name = qobject_cast<QLabel *>(label->widget()) ? qobject_cast<QLabel *>(label->widget())->text()
                                                                           : QString::number(row);
            QVERIFY2((label->geometry().center().x() > field->geometry().center().x()) == mirrored, qPrintable(name));
        }
    }
}

// The menu bar's first menu on the leading side of its last.
void checkMenuBar(QWidget *window, bool mirrored)
{
    auto *bar = window->findChild<QMenuBar *>();
    if (!bar || !bar->isVisible() || bar->actions().size() < 2)
        return;
    const QRect first = bar->actionGeometry(bar->actions().first());
    const QRect last = bar->actionGeometry(bar->actions().last());
    QCOMPARE(first.center().x() > last.center().x(), mirrored);
}

} // namespace

class TestRightToLeft : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { applyLauncherIdentity(*qApp); }

    void init()
    {
        m_home = std::make_unique<test::TempHome>();
        QVERIFY(m_home->isValid());
    }

    void cleanup()
    {
        // Every case leaves the program in English, left to right.
        speak(QStringLiteral("en"));
        m_home.reset();
    }

    // Arabic first, then English again in the same program: nothing of the one stays in the other.
    void homeWindow_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("mirrored");
        QTest::newRow("Arabic") << "ar" << true;
        QTest::newRow("English again") << "en" << false;
    }
    void homeWindow()
    {
        QFETCH(QString, tag);
        QFETCH(bool, mirrored);
        speak(tag);
        QCOMPARE(QGuiApplication::layoutDirection(), mirrored ? Qt::RightToLeft : Qt::LeftToRight);
        std::unique_ptr<HomeWindow> window(test::newHomeWindow());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->isRightToLeft(), mirrored);
        const int middle = window->width() / 2;

        // The sidebar at the window's leading edge.
        auto *sidebar = window->findChild<QListWidget *>();
        QVERIFY(sidebar);
        QCOMPARE(centreIn(sidebar, window.get()).x() > middle, mirrored);

        // The first tile of a row on the leading side of the second.
        const QList<ModuleTile> modules = moduleTiles();
        QVERIFY(modules.size() >= 2);
        TileButton *first = tileTitled(window.get(), modules.at(0).title);
        TileButton *second = tileTitled(window.get(), modules.at(1).title);
        QVERIFY(first && second);
        QCOMPARE(first->y(), second->y());
        QCOMPARE(first->x() > second->x(), mirrored);

        // The right column (quick actions, export options, templates) at the trailing side of the
        // tiles, its wider margin towards the window's edge.
        auto *column = window->findChild<QWidget *>(QStringLiteral("homeRight"));
        QVERIFY(column);
        QVERIFY2(column->mapTo(window.get(), QPoint()).y() < first->mapTo(window.get(), QPoint()).y() + first->height(),
                 "the right column is not beside the tiles");
        QCOMPARE(centreIn(column, window.get()).x() < centreIn(first, window.get()).x(), mirrored);
        const QMargins margins = column->layout()->contentsMargins();
        QCOMPARE(margins.left() > margins.right(), mirrored);

        // The header's gradient from its leading edge: darker there than at the trailing one.
        auto *header = window->findChild<QWidget *>(QStringLiteral("homeHeader"));
        QVERIFY(header);
        const QImage headerImage = header->grab().toImage();
        const int lower = headerImage.height() - 3;
        const int leftEnd = brightness(headerImage.pixelColor(2, lower));
        const int rightEnd = brightness(headerImage.pixelColor(headerImage.width() - 3, lower));
        QVERIFY(leftEnd != rightEnd);
        QCOMPARE(rightEnd < leftEnd, mirrored);

        // A section title is set in from its leading edge.
        const QList<QLabel *> labels = window->findChildren<QLabel *>();
        int sections = 0;
        for (QLabel *label : labels) {
            if (label->property("role").toString() != QLatin1String("section"))
                continue;
            ++sections;
            const QMargins indent = label->contentsMargins();
            QVERIFY2(indent.left() != indent.right(), qPrintable(label->text()));
            QCOMPARE(indent.right() > indent.left(), mirrored);
        }
        QVERIFY(sections >= 3);

        // The template list's arrow at its trailing edge, its words at the leading one.
        auto *combo = window->findChild<QComboBox *>();
        QVERIFY(combo);
        QStyleOptionComboBox comboOption;
        comboOption.initFrom(combo);
        comboOption.subControls = QStyle::SC_All;
        const QRect arrow = combo->style()->subControlRect(QStyle::CC_ComboBox, &comboOption, QStyle::SC_ComboBoxArrow, combo);
        const QRect edit = combo->style()->subControlRect(QStyle::CC_ComboBox, &comboOption, QStyle::SC_ComboBoxEditField, combo);
        QCOMPARE(arrow.center().x() < combo->width() / 2, mirrored);
        QCOMPARE(edit.center().x() > arrow.center().x(), mirrored);
        QVERIFY(!edit.intersects(arrow));
    }

    // The export options: the words at the leading side, the chevron at the trailing one, pointing
    // onwards: to the right, or to the left in Arabic.
    void exportOptions_data() { homeWindow_data(); }
    void exportOptions()
    {
        QFETCH(QString, tag);
        QFETCH(bool, mirrored);
        speak(tag);
        std::unique_ptr<HomeWindow> window(test::newHomeWindow());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        int options = 0;
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (button->property("role").toString() != QLatin1String("exportOption"))
                continue;
            ++options;
            auto *chevron = button->findChild<QLabel *>(QStringLiteral("chevron"));
            QVERIFY(chevron);
            const QRect at = chevron->geometry();
            const int leadingGap = mirrored ? button->width() - 1 - at.right() : at.left();
            const int trailingGap = mirrored ? at.left() : button->width() - 1 - at.right();
            QCOMPARE(trailingGap, 16);
            QVERIFY(leadingGap > trailingGap);
            QCOMPARE(pointing(chevron->grab().toImage()), mirrored ? -1 : 1);

            const QPair<int, int> words = wordGaps(button);
            QVERIFY2(words.first >= 0, qPrintable(button->text()));
            QVERIFY2(words.first < 40 && words.first < words.second,
                     qPrintable(QStringLiteral("%1: %2 before, %3 after").arg(button->text()).arg(words.first).arg(words.second)));
        }
        QCOMPARE(options, 2);
    }

    // The quick actions: the pictograph and the words centred together in their button.
    void quickActions_data() { homeWindow_data(); }
    void quickActions()
    {
        QFETCH(QString, tag);
        QFETCH(bool, mirrored);
        speak(tag);
        std::unique_ptr<HomeWindow> window(test::newHomeWindow());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *column = window->findChild<QWidget *>(QStringLiteral("homeRight"));
        QVERIFY(column);
        int buttons = 0;
        for (QPushButton *button : column->findChildren<QPushButton *>()) {
            if (button->icon().isNull() || button->text().isEmpty())
                continue;
            ++buttons;
            QCOMPARE(button->isRightToLeft(), mirrored);
            const QPair<int, int> ink = inkColumns(button, QPoint(button->width() / 2, 4), 100);
            QVERIFY2(ink.first >= 0, qPrintable(button->text()));
            const int before = ink.first;
            const int after = button->width() - 1 - ink.second;
            QVERIFY2(std::abs(before - after) <= 6,
                     qPrintable(QStringLiteral("%1: %2 left, %3 right").arg(button->text()).arg(before).arg(after)));
        }
        QCOMPARE(buttons, 4);
    }

    // The tiles are lit from their top leading corner; the glyph and the words stay centred.
    void tileLight_data() { homeWindow_data(); }
    void tileLight()
    {
        QFETCH(QString, tag);
        QFETCH(bool, mirrored);
        speak(tag);
        std::unique_ptr<HomeWindow> window(test::newHomeWindow());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QList<TileButton *> tiles = window->findChildren<TileButton *>();
        QVERIFY(!tiles.isEmpty());
        for (TileButton *tile : tiles) {
            QCOMPARE(tile->isRightToLeft(), mirrored);
            const QImage image = tile->grab().toImage();
            const qreal ratio = tile->devicePixelRatioF();
            const int y = int(40 * ratio);
            const int left = brightness(image.pixelColor(int(14 * ratio), y));
            const int right = brightness(image.pixelColor(image.width() - 1 - int(14 * ratio), y));
            QVERIFY2(left != right, qPrintable(tile->accessibleName()));
            QCOMPARE(right > left, mirrored);
        }
    }

    // The recent files: the name column at the leading side, the "…" cell's menu opening from the
    // cell's leading edge towards the trailing side.
    void recentTable_data() { homeWindow_data(); }
    void recentTable()
    {
        QFETCH(QString, tag);
        QFETCH(bool, mirrored);
        speak(tag);
        const QString document = m_home->filePath(QStringLiteral("Documents/report.docx"));
        QVERIFY(QDir().mkpath(QFileInfo(document).absolutePath()));
        QFile file(document);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QVERIFY(Tavrin::RecentStore::push(Tavrin::RecentStore::settingsPathOf(QStringLiteral("Tavrin Write")), document));
        std::unique_ptr<HomeWindow> window(test::newHomeWindow());
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        auto *table = window->findChild<RecentTable *>();
        QVERIFY(table);
        QTRY_COMPARE(table->rowCount(), 1);
        QTRY_VERIFY(table->isVisible());
        const QRect name = table->visualRect(table->model()->index(0, 0));
        const QRect more = table->visualRect(table->model()->index(0, 4));
        QCOMPARE(name.center().x() > more.center().x(), mirrored);

        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, more.center());
        QTRY_VERIFY(qobject_cast<QMenu *>(QApplication::activePopupWidget()));
        auto *menu = static_cast<QMenu *>(QApplication::activePopupWidget());
        QCOMPARE(menu->isRightToLeft(), mirrored);
        const QPoint corner = table->viewport()->mapToGlobal(mirrored ? more.bottomRight() : more.bottomLeft());
        const QRect opened = menu->geometry();
        QCOMPARE(mirrored ? opened.right() : opened.left(), corner.x());
        menu->close();
    }

    // An edition: its menus, tool bar and buttons run from the right in Arabic.
    void edition_data() { homeWindow_data(); }
    void edition()
    {
        QFETCH(QString, tag);
        QFETCH(bool, mirrored);
        speak(tag);
        std::unique_ptr<QMainWindow> window(new Tavrin::DocWindow(Tavrin::Write, QString(), Tavrin::EngineSources{}));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->isRightToLeft(), mirrored);
        checkMenuBar(window.get(), mirrored);

        auto *tools = window->findChild<QToolBar *>();
        QVERIFY(tools);
        QList<QWidget *> toolButtons;
        for (QAction *action : tools->actions()) {
            if (QWidget *button = tools->widgetForAction(action); button && !action->isSeparator())
                toolButtons << button;
        }
        QVERIFY(toolButtons.size() >= 2);
        QCOMPARE(toolButtons.first()->x() > toolButtons.last()->x(), mirrored);

        // New, Open… and Open in Editor, in that order from the leading side.
        QList<QPushButton *> row;
        for (QPushButton *button : window->centralWidget()->findChildren<QPushButton *>(Qt::FindDirectChildrenOnly)) {
            if (button->isVisible())
                row << button;
        }
        QCOMPARE(row.size(), 3);
        QCOMPARE(row.at(0)->y(), row.at(2)->y());
        QCOMPARE(row.at(0)->x() > row.at(2)->x(), mirrored);
        // The edition's name, in Latin letters in every language, at the leading edge all the same.
        auto *title = window->findChild<QLabel *>(QStringLiteral("AppTitle"));
        QVERIFY(title);
        const QPair<int, int> ink = inkColumns(title, QPoint(0, 0), 120);
        QVERIFY(ink.first >= 0);
        QCOMPARE(ink.first > title->width() - 1 - ink.second, mirrored);
    }

    // Settings: each form's label on the leading side of its field.
    void settings_data() { homeWindow_data(); }
    void settings()
    {
        QFETCH(QString, tag);
        QFETCH(bool, mirrored);
        speak(tag);
        std::unique_ptr<QMainWindow> window(new SettingsWindow(QDir::tempPath()));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QCOMPARE(window->isRightToLeft(), mirrored);
        int forms = 0;
        for (QFormLayout *form : window->findChildren<QFormLayout *>())
            forms += form->rowCount() > 0;
        QVERIFY(forms >= 3);
        checkForms(window.get(), mirrored);
        checkMenuBar(window.get(), mirrored);
    }

    // Every window of the suite turns as a whole: no part of it kept left to right.
    void everyWindow_data()
    {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("mirrored");
        QTest::addColumn<int>("row");
        const QList<test::SuiteWindow> windows = test::suiteWindows();
        for (const char *tag : {"ar", "en"}) {
            for (int row = 0; row < windows.size(); ++row) {
                if (windows.at(row).dialog)
                    continue;
                const QString name = QStringLiteral("%1, %2").arg(QLatin1String(tag), windows.at(row).name);
                QTest::newRow(qPrintable(name)) << QString::fromLatin1(tag) << (qstrcmp(tag, "ar") == 0) << row;
            }
        }
    }
    void everyWindow()
    {
        QFETCH(QString, tag);
        QFETCH(bool, mirrored);
        QFETCH(int, row);
        speak(tag);
        bool checked = false;
        test::suiteWindows().at(row).open([&](QWidget *window) {
            QStringList kept;
            for (QWidget *widget : window->findChildren<QWidget *>()) {
                if (widget->isVisible() && widget->isRightToLeft() != mirrored)
                    kept << QStringLiteral("%1 %2").arg(QLatin1String(widget->metaObject()->className()), widget->objectName());
            }
            QVERIFY2(kept.isEmpty(), qPrintable(kept.join(QLatin1String(", "))));
            checkForms(window, mirrored);
            checkMenuBar(window, mirrored);
            checked = true;
        });
        QVERIFY(checked);
    }

    // A window open while the language changes turns with it, the parts the suite draws too.
    void openWindowTurnsBack()
    {
        speak(QStringLiteral("ar"));
        std::unique_ptr<HomeWindow> window(test::newHomeWindow());
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto *column = window->findChild<QWidget *>(QStringLiteral("homeRight"));
        QVERIFY(column);
        QVERIFY(column->layout()->contentsMargins().left() > column->layout()->contentsMargins().right());

        speak(QStringLiteral("en"));
        QTRY_VERIFY(!window->isRightToLeft());
        auto *sidebar = window->findChild<QListWidget *>();
        QTRY_VERIFY(centreIn(sidebar, window.get()).x() < window->width() / 2);
        QVERIFY(column->layout()->contentsMargins().left() < column->layout()->contentsMargins().right());
        for (QLabel *label : window->findChildren<QLabel *>()) {
            if (label->property("role").toString() == QLatin1String("section"))
                QVERIFY2(label->contentsMargins().left() > label->contentsMargins().right(), qPrintable(label->text()));
        }
        for (QPushButton *button : window->findChildren<QPushButton *>()) {
            if (auto *chevron = button->findChild<QLabel *>(QStringLiteral("chevron")))
                QCOMPARE(pointing(chevron->grab().toImage()), 1);
        }
        // The header's gradient starts at the left again: its darker end.
        auto *header = window->findChild<QWidget *>(QStringLiteral("homeHeader"));
        QVERIFY(header);
        const QGradient *gradient = header->palette().brush(QPalette::Window).gradient();
        QVERIFY(gradient && gradient->type() == QGradient::LinearGradient);
        QCOMPARE(static_cast<const QLinearGradient *>(gradient)->start().x(), 0.0);
    }

private:
    std::unique_ptr<test::TempHome> m_home;
};

QTEST_MAIN(TestRightToLeft)
#include "tst_right_to_left.moc"
