#include "home_template.h"

#include <QDir>
#include <QFileInfo>

namespace tavrin {

QString templatePrompt()
{
    return QStringLiteral("Select a Template");
}

QList<HomeTemplate> homeTemplates()
{
    return {
        {QStringLiteral("Blank Document"), QString()},
        {QStringLiteral("Meeting Notes"), QStringLiteral("meeting-notes.fott")},
        {QStringLiteral("IEP / 504 Accommodations"), QStringLiteral("iep-504-accommodations.fott")},
        {QStringLiteral("Lesson Plan"), QStringLiteral("lesson-plan.fott")},
        {QStringLiteral("Invoice"), QStringLiteral("invoice.fott")},
        {QStringLiteral("Newsletter"), QStringLiteral("newsletter.fott")},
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
            start.boxText = QStringLiteral("Template file missing:\n%1\n\nRe-run the installer to repair.")
                                .arg(QDir::toNativeSeparators(start.templatePath));
        }
        return start;
    }
    return start;
}

} // namespace tavrin
