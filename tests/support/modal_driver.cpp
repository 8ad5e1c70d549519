#include "modal_driver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace tavrin::test {

namespace {

const QString kPollName = QStringLiteral("tavrin-modal-poll");
const QString kHeldName = QStringLiteral("tavrin-modal-held");

bool handlerWaiting()
{
    return !qApp->findChildren<QTimer *>(kPollName, Qt::FindDirectChildrenOnly).isEmpty()
           || qApp->findChild<QObject *>(kHeldName, Qt::FindDirectChildrenOnly);
}


// Two ticks apart: other answerers (a test's own box recorder) act within one event-loop pass,
// so a modal still open at the next tick with no handler waiting is one nobody will answer.
void armWatchdog()
{
    static const QString name = QStringLiteral("tavrin-modal-watchdog");
    if (qApp->findChild<QTimer *>(name, Qt::FindDirectChildrenOnly))
        return;
    auto *watchdog = new QTimer(qApp);
    watchdog->setObjectName(name);
    watchdog->setInterval(100);
    auto seenBefore = std::make_shared<QPointer<QWidget>>();
    QObject::connect(watchdog, &QTimer::timeout, watchdog, [seenBefore]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible() || handlerWaiting()) {
            *seenBefore = nullptr;
            return;
        }
        if (*seenBefore != modal) {
            *seenBefore = modal;
            return;
        }
        *seenBefore = nullptr;
        const QByteArray message = QStringLiteral("a modal window \"%1\" opened that no step of the test waits for")
                                       .arg(modal->windowTitle())
                                       .toUtf8();
        closeModal(modal);
        QTest::qFail(message.constData(), __FILE__, __LINE__);
    });
    watchdog->start();
}

} // namespace

std::unique_ptr<QObject> holdOpenModal()
{
    // Counted as a handler that waits: the watchdog looks for the application's child so named.
    auto marker = std::make_unique<QObject>(qApp);
    marker->setObjectName(kHeldName);
    return marker;
}

void closeModal(QWidget *modal)
{
    if (auto *box = qobject_cast<QMessageBox *>(modal); box && !box->buttons().isEmpty())
        box->buttons().first()->click();
    else if (auto *dialog = qobject_cast<QDialog *>(modal))
        dialog->reject();
    else
        modal->close();
}

void whenModalAppears(std::function<void(QWidget *modal)> handle, int timeoutMs)
{
    armWatchdog();
    // The answers go through the dialogs' widgets: a file dialog must not hand its work to a
    // dialog of the system's, as it does wherever the platform offers one (Qt's windows plugin).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    // The poll runs inside whatever event loop is current, including the one a modal box runs.
    // The application owns the timer, so a poll still pending at exit is cleaned up with it.
    auto *poll = new QTimer(qApp);
    poll->setObjectName(kPollName);
    poll->setInterval(10);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handle, deadline]() {
        // An expired handler must not take a modal widget that a later step of the test expects.
        if (deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
            return;
        }
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible()) {
            poll->stop();
            poll->deleteLater();
            handle(modal);
        }
    });
    poll->start();
}

void cancelModalHandlers()
{
    const QList<QTimer *> polls = qApp->findChildren<QTimer *>(kPollName, Qt::FindDirectChildrenOnly);
    for (QTimer *poll : polls)
        delete poll;
}

void settleEvents()
{
    bool reached = false;
    QTimer::singleShot(0, qApp, [&reached] { reached = true; });
    while (!reached)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
}

namespace {

void closeBox(QMessageBox *box)
{
    QAbstractButton *button = box->defaultButton();
    if (!button && !box->buttons().isEmpty())
        button = box->buttons().first();
    if (button)
        button->click();
    else
        box->close();
}


void handleInTurn(std::shared_ptr<QList<SeenModal>> seen, int remaining, QStringList fileAnswers, int timeoutMs,
                  int nextTimeoutMs)
{
    whenModalAppears(
        [seen, remaining, fileAnswers, nextTimeoutMs](QWidget *modal) mutable {
            SeenModal met;
            met.title = modal->windowTitle();
            if (auto *dialog = qobject_cast<QFileDialog *>(modal)) {
                met.kind = SeenModal::Kind::FileDialog;
                met.directory = dialog->directory().absolutePath();
                met.nameFilters = dialog->nameFilters();
                answerFileDialogNow(dialog, fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst());
            } else if (auto *box = qobject_cast<QMessageBox *>(modal)) {
                met.kind = SeenModal::Kind::MessageBox;
                met.text = box->text();
                closeBox(box);
            } else {
                modal->close();
            }
            seen->append(met);
            if (remaining > 1)
                handleInTurn(seen, remaining - 1, fileAnswers, nextTimeoutMs, nextTimeoutMs);
        },
        timeoutMs);
}

} // namespace

std::shared_ptr<SeenBox> closeNextMessageBox(int timeoutMs)
{
    auto seen = std::make_shared<SeenBox>();
    whenModalAppears(
        [seen](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            if (!box) {
                modal->close();
                return;
            }
            seen->seen = true;
            seen->title = box->windowTitle();
            seen->text = box->text();
            closeBox(box);
        },
        timeoutMs);
    return seen;
}

void answerFileDialogNow(QFileDialog *dialog, const QString &path)
{
    if (path.isEmpty()) {
        dialog->reject();
        return;
    }
    // selectFile() leaves the name field alone while it has the keyboard focus, which it gets as
    // soon as the dialog is active: take the focus away first, as a click elsewhere would.
    QWidget *focused = QApplication::focusWidget();
    if (focused && dialog->isAncestorOf(focused))
        focused->clearFocus();
    dialog->selectFile(path);
    QMetaObject::invokeMethod(dialog, "accept");
    if (dialog->isVisible())
        dialog->reject(); // the dialog refused the answer: let the test fail instead of hang
}

std::shared_ptr<QString> answerNextFileDialog(const QString &path, int timeoutMs)
{
    auto title = std::make_shared<QString>();
    whenModalAppears(
        [title, path](QWidget *modal) {
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            if (!dialog) {
                modal->close();
                return;
            }
            *title = dialog->windowTitle();
            answerFileDialogNow(dialog, path);
        },
        timeoutMs);
    return title;
}

std::shared_ptr<QList<SeenModal>> handleModalsInTurn(int count, const QStringList &fileAnswers, int timeoutMs,
                                                     int nextTimeoutMs)
{
    auto seen = std::make_shared<QList<SeenModal>>();
    if (count > 0)
        handleInTurn(seen, count, fileAnswers, timeoutMs, nextTimeoutMs < 0 ? timeoutMs : nextTimeoutMs);
    return seen;
}

} // namespace tavrin::test
