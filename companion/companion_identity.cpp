#include "companion_identity.h"

#include "look.h"
#include "brand.h"
#include "suite_identity.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>

namespace tavrin {

void applyCompanionIdentity(const CompanionIdentity &identity)
{
    applySuiteIdentity(identity.applicationName);
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance()) && QFile::exists(identity.iconPath))
        QGuiApplication::setWindowIcon(QIcon(identity.iconPath));
    // The toolkit's own boxes and dialogs: Fusion with the suite's day palette, no style sheet.
    if (auto *app = qobject_cast<QApplication *>(QCoreApplication::instance()))
        look::applyLook(*app, look::Scheme::Day);
}

QString companionStylesheet()
{
    // The editions' look, plus a frame that marks the control with keyboard focus. The frame takes
    // the place of padding, so nothing moves; controls take focus from Tab only, so a click never
    // shows it.
    return Tavrin::appStylesheet(Tavrin::brandFor(Tavrin::Launcher)) + look::dayFocusSheet();
}

QString companionAboutText(const CompanionIdentity &identity)
{
    //: %1 is the program's name, %2 the line that says what it does, %3 the suite's name and %4
    //: the maker's name; "TAVRIN" names the engine and stays as it is
    return QCoreApplication::translate("CompanionWindow",
                                       "%1 1.0\nPart of %3, the office productivity suite.\n\n%2\n\n"
                                       "Documents are converted and printed by the TAVRIN office engine.\n\n"
                                       "\u00A9 %4")
        .arg(identity.title, identity.summary, QStringLiteral("TAVRIN Meridel"), QStringLiteral("Corvane Systems"));
}

void showCompanionAbout(QWidget *parent, const CompanionIdentity &identity)
{
    //: Title of the about box; %1 is the program's name, e.g. TAVRIN Print Center
    const QString title = QCoreApplication::translate("CompanionWindow", "About %1").arg(identity.title);
    QMessageBox box(QMessageBox::Information, title, companionAboutText(identity), QMessageBox::Ok, parent);
    if (QFile::exists(identity.iconPath))
        box.setIconPixmap(QIcon(identity.iconPath).pixmap(64, 64));
    box.exec();
}

} // namespace tavrin
