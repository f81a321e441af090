#pragma once
// How the assistant dialog draws what is not a message: the assistant's mark, the welcome view with
// its example prompts, and what the card of a tool result shows (message_list.h draws the messages).
#include "core/l10n/app_l10n.h"
#include "core/theme/app_icons.h"
#include "features/assistant/domain/chat.h"

#include <QWidget>

#include <functional>

class QLabel;
class QPainter;

namespace merivane {

// The assistant's mark: a dark rounded square holding a golden sparkle.
void paintSpark(QPainter& painter, const QRectF& square);

class Spark : public QWidget {
    Q_OBJECT
public:
    explicit Spark(int side, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

struct WelcomePrompt {
    AppIcon icon = AppIcon::none;
    QString title;
    QString subtitle;
    QString prompt;
};
QList<WelcomePrompt> welcomePrompts(const AppL10n& l10n);

// The view of an empty conversation: the mark, a greeting and four example prompts; choosing one
// hands its text to `onPrompt` (nothing is sent).
class Welcome : public QWidget {
    Q_OBJECT
public:
    Welcome(std::function<void(const QString&)> onPrompt, QWidget* parent = nullptr);
    void retranslate(const AppL10n& l10n);

private:
    std::function<void(const QString&)> onPrompt_;
    QWidget* cards_;
    QLabel* heading_;
    QLabel* line_;
};

// What the card of one tool result shows.
struct ToolCardContent {
    bool isError = false;
    QString title;  // an error card: "Not done", with the reason when the user declined or closed
    QString detail; // empty: no detail line
    bool hasPdf = false;
    bool hasOpen = false;
    bool operator==(const ToolCardContent&) const = default;
};
ToolCardContent toolCardOf(const ToolResultPart& result, const AppL10n& l10n);

enum class CardAction { open, pdf };

} // namespace merivane
