#pragma once
// The narrow link through which the rider, the vehicles, the camera, the achievements and the
// services reach the level's panel controller. Declared here, below every subsystem, and
// defined by the menus, so none of them includes the panel controller. Calls do nothing when the
// scene has no panel controller.

namespace wr::PanelLink {

/// Fades the preview's skip button in or out.
void setBtnSkip(bool v);
/// Shows or hides the preview's skip button at once.
void setBtnSkipAtOnce(bool active);
/// The driving buttons or the top options are showing; true without a panel controller.
bool controlsShown();
/// Fades the rating panel out.
void closeRateUs();
/// Switches the speed lines off at once.
void hideSpeedLine();
/// Switches the bar of driving buttons off at once.
void hideDrivingButtons();
/// Switches the special-skill button's panel off at once.
void hideSpecialSkillPanel();
/// The special-skill button's panel is showing.
bool specialSkillPanelShown();
/// The trophy animation plays (true) or has ended.
void setisCuping(bool iscuping);
/// Shows or hides the trophy panel at once.
void isEnableCup(bool isEnable);

} // namespace wr::PanelLink
