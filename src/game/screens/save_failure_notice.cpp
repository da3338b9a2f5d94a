#include "game/screens/save_failure_notice.h"

#include <cerrno>

#include "data/user_data_manager.h"
#include "engine/canvas/image.h"
#include "engine/object/scene_object.h"
#include "engine/object/world.h"
#include "engine/render/sprite.h"
#include "engine/runtime/time.h"
#include "engine/scene/resources.h"
#include "game/common/bn_help_utils.h"
#include "ui/ot_drawn_ui.h"

namespace {

constexpr const char* kRootName = "OTSaveNotice";
// Over the game's canvases, under the platform's dialogs.
constexpr int kSortingOrder = 31000;
// The framework's panel picture, so the notice looks like the game's own panels.
constexpr const char* kPanelSprite = "UI/Panel/PanelBg";
constexpr engine::Rect kPanelBorder{56, 64, 56, 56};
constexpr engine::Vec2 kBoxSize{600, 184};
// Over the top bar: panels open in the middle of the screen and the bag bar holds the bottom,
// and on short screens (tablets, landscape) a notice lower down would hide a panel's buttons.
constexpr float kBoxCentreFromTop = 104;
constexpr engine::Color kInk{0.227f, 0.18f, 0.302f, 1};
constexpr engine::Color kSoftInk{0.227f, 0.18f, 0.302f, 0.75f};

enum class Cause { DiskFull, ReadOnly, NotAllowed, Other };

Cause causeOf(int code) {
  switch (code) {
    case ENOSPC:
    case EDQUOT:
    case EFBIG: return Cause::DiskFull;
    case EROFS: return Cause::ReadOnly;
    case EACCES:
    case EPERM: return Cause::NotAllowed;
    default: return Cause::Other;
  }
}

struct Wording {
  const char* lang;
  const char* lead;  // up to and including the colon
  const char* diskFull;
  const char* readOnly;
  const char* notAllowed;
  const char* retry;
};

// English last: it is also the text for every other language.
constexpr Wording kWordings[] = {
    {"zh-cn", "进度未能保存：", "存储空间已满。", "数据文件夹是只读的。", "游戏没有写入数据文件夹的权限。",
     "下次保存时会自动重试。"},
    {"zh-hk", "進度未能儲存：", "儲存空間已滿。", "資料夾是唯讀的。", "遊戲沒有寫入資料夾的權限。",
     "下次儲存時會自動重試。"},
    {"jp", "進行状況を保存できませんでした：", "ストレージの空き容量が足りません。", "データフォルダーが読み取り専用です。",
     "データフォルダーへの書き込みが許可されていません。", "次に保存するときにもう一度試します。"},
    {"ko", "진행 상황을 저장하지 못했습니다: ", "저장 공간이 부족합니다.", "데이터 폴더가 읽기 전용입니다.",
     "데이터 폴더에 쓸 권한이 없습니다.", "다음에 저장할 때 다시 시도합니다."},
    {"en", "Progress could not be saved: ", "the disk is full.", "the data folder is read-only.",
     "the game may not write to its data folder.", "The game tries again the next time it saves."},
};

// The system's own words for a cause the notice has none for: the end of "file: cannot write: why".
std::string systemReason(const std::string& reason) {
  std::size_t colon = reason.rfind(": ");
  return colon == std::string::npos ? reason : reason.substr(colon + 2);
}

engine::SceneObject* ensureNotice() {
  static engine::Ref<engine::SceneObject> root;
  if (engine::SceneObject* existing = root.get()) return existing;
  engine::SceneObject* made = OTDrawnOverlayRoot(kRootName, kSortingOrder);
  root = made;
  made->addComponent<SaveFailureNotice>();
  engine::SceneObject* box =
      OTDrawnChild(made, "Box", {0.5f, 1}, {0.5f, 1}, {0, -kBoxCentreFromTop}, kBoxSize);
  auto* panel = box->addComponent<engine::Image>();
  panel->setSprite(engine::Resources::load<engine::Sprite>(kPanelSprite));
  panel->setType(engine::ImageType::Sliced);
  panel->setBorder(kPanelBorder);
  panel->setRaycastTarget(false);
  OTDrawnText(OTDrawnChild(box, "Message", {0, 0.5f}, {1, 0.5f}, {0, 22}, {-80, 72}), "", 26, kInk)->setLineSpacing(1.2f);
  OTDrawnText(OTDrawnChild(box, "Retry", {0, 0.5f}, {1, 0.5f}, {0, -37}, {-80, 30}), "", 21, kSoftInk);
  box->setActive(false);
  return made;
}

const Wording& wordingFor(const std::string& lang) {
  for (const Wording& w : kWordings)
    if (lang == w.lang) return w;
  return kWordings[std::size(kWordings) - 1];
}

}  // namespace

std::string SaveFailureNotice::MessageFor(const std::string& lang, const std::string& reason, int code) {
  const Wording& w = wordingFor(lang);
  switch (causeOf(code)) {
    case Cause::DiskFull: return std::string(w.lead) + w.diskFull;
    case Cause::ReadOnly: return std::string(w.lead) + w.readOnly;
    case Cause::NotAllowed: return std::string(w.lead) + w.notAllowed;
    case Cause::Other: break;
  }
  return w.lead + systemReason(reason);
}

std::string SaveFailureNotice::RetryFor(const std::string& lang) { return wordingFor(lang).retry; }

void SaveFailureNotice::Show(const std::string& reason, int code) {
  const std::string lang = BNHelpUtils::SystemLanguage();
  engine::SceneObject* root = ensureNotice();
  engine::SceneObject* box = root->child(0);
  box->child(0)->getComponent<engine::Text>()->setText(MessageFor(lang, reason, code));
  box->child(1)->getComponent<engine::Text>()->setText(RetryFor(lang));
  box->setActive(true);
  root->getComponent<SaveFailureNotice>()->m_secondsLeft = kShownSeconds;
}

void SaveFailureNotice::update() {
  if (m_secondsLeft <= 0) return;
  m_secondsLeft -= engine::Time::unscaledDeltaTime();
  if (m_secondsLeft <= 0) sceneObject()->child(0)->setActive(false);
}

void InstallSaveFailureNotice() { BNUserDataManager::SP().SetSaveFailureHandler(&SaveFailureNotice::Show); }
