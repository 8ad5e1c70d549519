#pragma once

#include "launch_setup.h"

#include <QList>
#include <QString>
#include <QStringList>

// "Create From Template": what each entry of the home screen's template list starts, as a value.
namespace tavrin {

struct HomeTemplate
{
    QString title;    // the entry's English name, by which templateStart() and the launch log know it
    QString label;    // the list entry as shown: the title in the user's language
    QString fileName; // under "<application folder>/templates"; empty: the component's blank document
};

// The list's prompt, shown when no template is chosen, in the user's language.
QString templatePrompt();

// The entries after the prompt, in list order, their labels translated when this is called.
QList<HomeTemplate> homeTemplates();

// The folder the suite's templates are installed in.
QString templateFolder(const LaunchSetup &setup);

struct TemplateStart
{
    enum class Kind {
        Nothing,  // not a template (the prompt, or an unknown title)
        Blank,    // the word processor's new document, as the Writer tile starts it
        Template, // a new untitled document from `templatePath`
        Box,      // the template file is missing: say so in the "TAVRIN Meridel" box
    };
    Kind kind = Kind::Nothing;
    QString moduleId;     // the engine module that makes the document
    QString templatePath; // Template and Box
    QString boxText;      // in the user's language
};

// What the entry with the English `title` starts.
TemplateStart templateStart(const LaunchSetup &setup, const QString &title);

} // namespace tavrin
