#pragma once

#include <QWidget>

class QComboBox;
class QLabel;

namespace tavrin {

// The suite's language in TAVRIN Settings: the desktop's, or one of the suite's languages in its
// own name. The choice is kept at once for every program of the suite; those already open change
// when they next start, as the note beside it says, and so does the engine, when it has that
// language.
class LanguageChoice : public QWidget
{
    Q_OBJECT

public:
    // `enginePath`: the engine the suite uses (empty when none was found).
    LanguageChoice(const QString &applicationDir, const QString &enginePath, QWidget *parent = nullptr);

    QComboBox *box() const { return m_box; }

signals:
    void problem(const QString &message);

private:
    void choose(int index);
    void save();
    void showNote(const QString &tag);

    QString m_enginePath;
    QString m_desktopLanguage;
    QString m_wanted; // the tag the last choice asks to keep
    bool m_saving = false;
    QComboBox *m_box = nullptr;
    QLabel *m_note = nullptr;
};

} // namespace tavrin
