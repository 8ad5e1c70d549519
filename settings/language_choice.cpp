/*
 * Offers the desktop's language, plus each suite language whose translation is installed, in a
 * combo box with a note beneath it. Choosing an entry updates the note at once and saves the tag
 * on a worker thread. Saves are serialised: choose records the latest tag in m_wanted and starts
 * save only when m_saving is false. When a save finishes, it starts another if m_wanted has
 * changed in the meantime, so the last choice is the one kept.
 */
#include "language_choice.h"

#include "suite_language.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFutureWatcher>
#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

namespace tavrin {

LanguageChoice::LanguageChoice(const QString &applicationDir, const QString &enginePath, QWidget *parent)
    : QWidget(parent)
    , m_enginePath(enginePath)
{
    const QStringList available = availableLanguages(translationsFolder(applicationDir));
    m_desktopLanguage = chooseLanguage(QString(), QLocale::system().uiLanguages(), available);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_box = new QComboBox(this);
    m_box->setObjectName(QStringLiteral("settingsLanguage"));
    m_box->setAccessibleName(tr("Language"));
    m_box->view()->setAccessibleName(tr("Languages"));
    //: %1 is the name of the language the desktop uses, in that language, e.g. "Deutsch"
    m_box->addItem(tr("The desktop's language (%1)").arg(nativeLanguageName(m_desktopLanguage)), QString());
    for (const SuiteLanguage &language : suiteLanguages()) {
        if (available.contains(language.tag))
            m_box->addItem(language.nativeName, language.tag);
    }
    // With no saved tag, or one that is not listed, findData gives -1 and the desktop entry is
    // chosen.
    const int chosen = m_box->findData(languageSetting());
    m_box->setCurrentIndex(chosen < 0 ? 0 : chosen);
    layout->addWidget(m_box);

    m_note = new QLabel(this);
    m_note->setObjectName(QStringLiteral("settingsLanguageNote"));
    m_note->setWordWrap(true);
    layout->addWidget(m_note);
    m_box->setAccessibleDescription(m_note->text());
    showNote(m_box->currentData().toString());

    // activated fires only on a user's choice, not on the setCurrentIndex above, so building the
    // widget saves nothing.
    connect(m_box, &QComboBox::activated, this, &LanguageChoice::choose);
}

void LanguageChoice::choose(int index)
{
    const QString tag = m_box->itemData(index).toString();
    showNote(tag);
    m_wanted = tag;
    // Choosing A, B and C quickly saves A first; B and C only set m_wanted, and when A finishes, C
    // differs from A and is saved, while B never is.
    if (!m_saving)
        save();
}

void LanguageChoice::save()
{
    // One save at a time, the last choice last: arrow keys through the list choose quickly.
    m_saving = true;
    const QString tag = m_wanted;
    auto *watcher = new QFutureWatcher<bool>(this);
    // The tag is captured by value so that, once the save is done, it can be compared with the
    // latest m_wanted.
    connect(watcher, &QFutureWatcher<bool>::finished, this, [this, watcher, tag] {
        watcher->deleteLater();
        m_saving = false;
        // A failed save is reported, but the loop still goes on to the latest choice.
        if (!watcher->result())
            emit problem(tr("The language could not be saved in the suite's settings."));
        if (m_wanted != tag)
            save();
    });
    // The worker uses only the captured tag, never a member.
    watcher->setFuture(QtConcurrent::run([tag] { return saveLanguageSetting(tag); }));
}

void LanguageChoice::showNote(const QString &tag)
{
    // The empty tag stands for the desktop's language that was found at construction.
    const QString language = tag.isEmpty() ? m_desktopLanguage : tag;
    QString note = tr("Programs of the suite that are already open change their language when they next start.");
    // With no engine path the check is skipped and the plain note is shown.
    if (!m_enginePath.isEmpty() && !engineSpeaks(m_enginePath, language)) {
        //: %1 is a language's name in that language, e.g. "Español"
        note = tr("The office engine has no language pack for %1: its windows stay in their own language. "
                  "Programs of the suite that are already open change their language when they next start.")
                   .arg(nativeLanguageName(language));
    }
    m_note->setText(note);
    // The screen readers' description is kept the same as the visible note.
    m_box->setAccessibleDescription(note);
}

} // namespace tavrin
