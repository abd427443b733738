#pragma once

namespace UI::Panels {

/// How large a reaction the HUD shows to a change of money.
enum class FeedbackType { None, SmallFeedback, LargeFeedback, SmallAndLargeFeedback };

}  // namespace UI::Panels
