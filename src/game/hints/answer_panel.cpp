/*
 * Pages through a level's answer. Each opening copies the pages of the current level's AnswerID
 * into m_Lists, and m_page picks the one on show. The click handlers move m_page without checking
 * it, so updatePageBtn, which clamps it, has to run before updateTip uses it as an index.
 */
#include "game/hints/answer_panel.h"

#include "engine/object/scene_object.h"
#include "engine/platform/log.h"
#include "engine/render/sprite.h"
#include "engine/scene/resources.h"
#include "game/common/bn_help_utils.h"
#include "game/hints/bn_hint_flow.h"
#include "game/screens/bn_level_panel.h"

namespace {

void setShown(const engine::Ref<OTButtonScale>& button, bool shown) {
  if (button) button->sceneObject()->setActive(shown);
}

}  // namespace

void AnswerPanel::Show() { BNShowLevelPanel(*this); }

void AnswerPanelCtrl::created() {
  m_page = 0;
  AnswerPanel* view = View();
  if (view->NextBtn) view->NextBtn->onClick.addListener([this] { onClickNextBtn(); });
  if (view->PreBtn) view->PreBtn->onClick.addListener([this] { onClickPreBtn(); });
}

void AnswerPanelCtrl::showed() {
  // Emptied first, so that without a level or a page group the count is 0 and both buttons are
  // hidden.
  m_Lists.clear();
  if (const LevelVo* level = BNHintFlow::CurLevel()) {
    if (const std::vector<AnswerVo>* pages = AnswerVoCfgMgr::SP().GetGroup(level->AnswerID)) m_Lists = *pages;
    else engine::log::warning("Answer: no answer pages " + std::to_string(level->AnswerID) + " in Configs/AnswerCfg");
  }
  updatePageBtn();
  updateTip();
  BNPopIn(View()->Box.get());
}

void AnswerPanelCtrl::destoryed() { m_Lists.clear(); }

void AnswerPanelCtrl::updatePageBtn() {
  AnswerPanel* view = View();
  if (!view) return;
  const int count = PageCount();
  if (count < 2) {
    setShown(view->NextBtn, false);
    setShown(view->PreBtn, false);
    // A single page (or none) is page 0 whatever was shown before.
    m_page = 0;
    return;
  }
  // With three pages, page 0 offers only next, page 1 both and page 2 only previous. A step to 3
  // falls into the last branch and comes back to 2; a step to -1 comes back to 0.
  if (m_page <= 0) {
    m_page = 0;
    setShown(view->NextBtn, true);
    setShown(view->PreBtn, false);
  } else if (m_page < count - 1) {
    setShown(view->NextBtn, true);
    setShown(view->PreBtn, true);
  } else {
    m_page = count - 1;
    setShown(view->NextBtn, false);
    setShown(view->PreBtn, true);
  }
}

void AnswerPanelCtrl::updateTip() {
  AnswerPanel* view = View();
  // With no pages the picture and text stay as they were, and the index below is never taken from
  // an empty list.
  if (!view || m_Lists.empty()) return;
  const AnswerVo& page = m_Lists[static_cast<std::size_t>(m_page)];
  if (view->TipImg) view->TipImg->setSprite(engine::Resources::load<engine::Sprite>(page.TipImg));
  if (view->TipText) view->TipText->setText(page.GetLang(BNHelpUtils::SystemLanguage()));
}

void AnswerPanelCtrl::onClickPreBtn() {
  --m_page;
  updatePageBtn();
  updateTip();
}

void AnswerPanelCtrl::onClickNextBtn() {
  ++m_page;
  updatePageBtn();
  updateTip();
}
