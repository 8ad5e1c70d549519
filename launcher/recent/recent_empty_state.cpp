#include "recent_empty_state.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QHash>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// A label that wraps is asked its height for each width a layout tries, and the nested boxes
// of the home window ask again and again for the same few widths while the window first lays
// itself out. Each answer lays the sentence out anew, so the label keeps its answers for as long
// as what they depend on (text, font, margins, alignment) stays the same.
class WrappingLabel : public QLabel
{
public:
    using QLabel::QLabel;

    int heightForWidth(int width) const override
    {
        const Measure measure{text(), font(), contentsMargins(), margin(), indent(), alignment()};
        if (!(measure == m_measure) || m_heights.size() > 16) {
            m_measure = measure;
            m_heights.clear();
        }
        const auto known = m_heights.constFind(width);
        if (known != m_heights.cend())
            return *known;
        const int height = QLabel::heightForWidth(width);
        m_heights.insert(width, height);
        return height;
    }

protected:
    bool event(QEvent *event) override
    {
        switch (event->type()) {
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::ScreenChangeInternal: // another screen may measure the font otherwise
        case QEvent::ContentsRectChange:
            m_heights.clear();
            break;
        default:
            break;
        }
        return QLabel::event(event);
    }

private:
    struct Measure
    {
        QString text;
        QFont font;
        QMargins contents;
        int margin = 0;
        int indent = -1;
        Qt::Alignment alignment;

        bool operator==(const Measure &other) const
        {
            return text == other.text && font == other.font && contents == other.contents
                && margin == other.margin && indent == other.indent && alignment == other.alignment;
        }
    };

    mutable Measure m_measure;
    mutable QHash<int, int> m_heights;
};

} // namespace

RecentEmptyState::RecentEmptyState(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("recentEmpty"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    column->addStretch(1);
    auto *row = new QHBoxLayout;
    column->addLayout(row);
    column->addStretch(1);

    m_label = new WrappingLabel(text());
    m_label->setObjectName(QStringLiteral("recentEmptyText"));
    m_label->setWordWrap(true);
    row->addWidget(m_label, 1);

    //: Button that opens a document
    m_open = new QPushButton(tr("Open"));
    m_open->setObjectName(QStringLiteral("recentEmptyOpen"));
    m_open->setAccessibleName(tr("Open a document"));
    //: Button that starts a new document
    m_new = new QPushButton(tr("New"));
    m_new->setObjectName(QStringLiteral("recentEmptyNew"));
    m_new->setAccessibleName(tr("New document"));
    for (QPushButton *button : {m_open, m_new}) {
        button->setFocusPolicy(Qt::TabFocus);
        button->setAutoDefault(true); // Enter and Return press it, as Space does
        row->addWidget(button);
    }
    connect(m_open, &QPushButton::clicked, this, &RecentEmptyState::openRequested);
    connect(m_new, &QPushButton::clicked, this, &RecentEmptyState::newRequested);
}

QString RecentEmptyState::text()
{
    return tr("No recent documents yet. Open or create one to see it here.");
}
