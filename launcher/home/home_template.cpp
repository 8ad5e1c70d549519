#include "home_template.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace tavrin {

QString templatePrompt()
{
    //: The template list's first entry, shown while no template is chosen
    return QCoreApplication::translate("HomeScreen", "Select a Template");
}

QList<HomeTemplate> homeTemplates()
{
    const auto entry = [](const char *title, const char *fileName) {
        return HomeTemplate{QString::fromUtf8(title), QCoreApplication::translate("HomeScreen", title),
                            QString::fromUtf8(fileName)};
    };
    return {
        //: A template of the template list
        entry(QT_TRANSLATE_NOOP("HomeScreen", "Blank Document"), ""),
        //: A template of the template list
        entry(QT_TRANSLATE_NOOP("HomeScreen", "Meeting Notes"), "meeting-notes.fott"),
        //: A template of the template list: a plan of a pupil's special-education accommodations (US)
        entry(QT_TRANSLATE_NOOP("HomeScreen", "IEP / 504 Accommodations"), "iep-504-accommodations.fott"),
        //: A template of the template list
        entry(QT_TRANSLATE_NOOP("HomeScreen", "Lesson Plan"), "lesson-plan.fott"),
        //: A template of the template list
        entry(QT_TRANSLATE_NOOP("HomeScreen", "Invoice"), "invoice.fott"),
        //: A template of the template list
        entry(QT_TRANSLATE_NOOP("HomeScreen", "Newsletter"), "newsletter.fott"),
    };
}

QString templateFolder(const LaunchSetup &setup)
{
    return QDir(setup.applicationDir).filePath(QStringLiteral("templates"));
}

TemplateStart templateStart(const LaunchSetup &setup, const QString &title)
{
    TemplateStart start;
    for (const HomeTemplate &entry : homeTemplates()) {
        if (entry.title != title)
            continue;
        start.moduleId = QStringLiteral("TavrinWrite.exe");
        if (entry.fileName.isEmpty()) {
            start.kind = TemplateStart::Kind::Blank;
            return start;
        }
        start.templatePath = QDir(templateFolder(setup)).filePath(entry.fileName);
        if (QFileInfo(start.templatePath).isFile()) {
            start.kind = TemplateStart::Kind::Template;
        } else {
            start.kind = TemplateStart::Kind::Box;
            start.boxText = QCoreApplication::translate("HomeScreen",
                                                        "Template file missing:\n%1\n\nRe-run the installer to repair.")
                                .arg(QDir::toNativeSeparators(start.templatePath));
        }
        return start;
    }
    return start;
}

} // namespace tavrin
