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

#include <memory>

namespace tavrin::test {

void whenModalAppears(std::function<void(QWidget *modal)> handle, int timeoutMs)
{
    // The poll runs inside whatever event loop is current, including the one a modal box runs.
    // The application owns the timer, so a poll still pending at exit is cleaned up with it.
    auto *poll = new QTimer(qApp);
    poll->setObjectName(QStringLiteral("tavrin-modal-poll"));
    poll->setInterval(10);
    const QDeadlineTimer deadline(timeoutMs);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, handle, deadline]() {
        QWidget *modal = QApplication::activeModalWidget();
        const bool found = modal && modal->isVisible();
        if (found || deadline.hasExpired()) {
            poll->stop();
            poll->deleteLater();
        }
        if (found)
            handle(modal);
    });
    poll->start();
}

void cancelModalHandlers()
{
    const QList<QTimer *> polls = qApp->findChildren<QTimer *>(QStringLiteral("tavrin-modal-poll"), Qt::FindDirectChildrenOnly);
    for (QTimer *poll : polls)
        delete poll;
}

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
            QAbstractButton *button = box->defaultButton();
            if (!button && !box->buttons().isEmpty())
                button = box->buttons().first();
            if (button)
                button->click();
            else
                box->close();
        },
        timeoutMs);
    return seen;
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
            if (path.isEmpty()) {
                dialog->reject();
                return;
            }
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        },
        timeoutMs);
    return title;
}

} // namespace tavrin::test
