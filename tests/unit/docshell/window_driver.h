#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QAction;
class QMainWindow;
class QMenu;

// Answers every message box the application shows, as a user would: where the box asks (replace
// an existing file) with the chosen answer, Yes unless told otherwise, otherwise its Ok or default
// button. Records what each box said.
class BoxRecorder : public QObject
{
    Q_OBJECT

public:
    struct Box
    {
        QString title;
        QString text;
    };

    BoxRecorder();
    ~BoxRecorder() override;

    QList<Box> boxes() const { return m_boxes; }
    void clear() { m_boxes.clear(); }
    // How a box with Yes and No buttons is answered from now on.
    void answerQuestionsWithNo(bool no) { m_answerNo = no; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void answerActiveBox(int attemptsLeft);

    QList<Box> m_boxes;
    bool m_answerNo = false;
};

// What a file dialog showed before it was answered.
struct SeenDialog
{
    bool seen = false;
    QString title;
    QString selectedName; // the file name the dialog proposed
    QString directory;    // the folder it opened in
    QStringList nameFilters;
};

// Answers the next file dialog with `path` (an empty path cancels it), then runs `then` (for
// example to answer the dialog that follows).
std::shared_ptr<SeenDialog> answerFileDialog(const QString &path, std::function<void()> then = {});

// The menu bar's menu titled `title` and, within a menu, the action with `text`.
QMenu *menuTitled(QMainWindow *window, const QString &title);
QAction *actionTexted(const QList<QAction *> &actions, const QString &text);
