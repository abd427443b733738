#include "game/screens/ui_manager.h"

#include <gmock/gmock.h>

#include "game/screens/screen_builders.h"
#include "game/screens/transitions/transitions.h"
#include "tests/support/engine_test.h"

namespace {

using namespace engine;
using Managers::UIManager;
using testing::ElementsAre;
using testing::SizeIs;
using Overlay = UIManager::OverlayTypes;
using Popup = UIManager::PopupTypes;
using Transition = UIManager::TransitionParticleTypes;

class UIManagerTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    Launch();
    _root = Scene::Root().AddInactiveChild("UI");
    _manager = _root->Add<UIManager>();
    Add<UI::Panels::PanelUI>("panel", UIManager::PanelTypes::GamePanel);
    Add<UI::Popups::PopupUI>("end", Popup::LevelEndPopup);
    Add<UI::Popups::PopupUI>("complete", Popup::LevelCompletePopup);
    Add<UI::Overlays::OverlayUI>("hand", Overlay::TutorialHandOverlayUI);
    UI::BuildTransitions(*_root);
    _root->SetActive(true);
  }

  template <class Screen, class Key>
  void Add(const std::string& name, Key type) {
    auto& screen = _root->AddInactiveChild(name).Add<Screen>();
    screen._type = type;
    screen.Opened.Add(&screen, [=, this] { _calls.push_back("+" + name); });
    screen.Closed.Add(&screen, [=, this] { _calls.push_back("-" + name); });
  }

  Ref<Object> _root;
  Ref<UIManager> _manager;
  std::vector<std::string> _calls;
};

TEST_F(UIManagerTest, PopupsReplaceEachOtherAndOverlaysOpenOnce) {
  _manager->Initialize();
  _manager->ChangeToPopup(Popup::LevelEndPopup);
  _manager->ChangeToPopup(Popup::LevelCompletePopup);
  _manager->ChangeToPopup(Popup::LevelCompletePopup);
  for (int i = 0; i < 2; ++i) _manager->OpenOverlay(Overlay::TutorialHandOverlayUI, [&] { _calls.push_back("done"); });
  _manager->CloseCurrentPopup();
  EXPECT_THAT(_calls, ElementsAre("+panel", "+end", "-end", "+complete", "-complete", "+complete", "+hand", "done",
                                  "done", "-complete"));
  EXPECT_FALSE(UIManager::ActivePopupType());
}

TEST_F(UIManagerTest, AKeyWithoutAScreenLogsAndChangesNothing) {
  _manager->Initialize();
  _manager->ChangeToPopup(Popup::LevelEndPopup);
  _manager->ChangeToPopup(Popup::CompanionPopup);
  _manager->OpenOverlay(Overlay::HellShopMetaOverlayUI);
  EXPECT_THAT(TakeLogged(LogType::Error), SizeIs(2));
  EXPECT_THAT(_calls, ElementsAre("+panel", "+end"));
  EXPECT_EQ(UIManager::ActivePopupType(), Popup::LevelEndPopup);
  EXPECT_TRUE(UIManager::ActiveOverlayTypes().empty());
}

TEST_F(UIManagerTest, TwoScreensWithOneKeyAreRefused) {
  Add<UI::Popups::PopupUI>("twin", Popup::LevelEndPopup);
  EXPECT_THROW(_manager->Initialize(), std::logic_error);
}

TEST_F(UIManagerTest, TransitionsEndWhileTimeStandsStillAndTheFadeWhenTold) {
  _manager->Initialize();
  Time::SetScale(0);
  for (const auto& [type, transition] : _manager->Transitions()) _manager->ShowTransition(type);
  RunSeconds(.8);
  for (const auto& [type, transition] : _manager->Transitions()) {
    EXPECT_TRUE(transition->IsOpen());
    _manager->ShowTransition(type);  // must not prolong it
  }
  RunSeconds(.7);
  for (const auto& [type, transition] : _manager->Transitions()) {
    EXPECT_EQ(transition->IsOpen(), type == Transition::AlphaTransition) << transition->GetObject().Name();
  }
  auto& fade = *_root->GetInChildren<UI::Transition::AlphaTweenTransitionUI>();
  fade.CloseYourself();
  EXPECT_TRUE(RunUntil([&] { return !fade.IsOpen(); }, .4));
}

}  // namespace
