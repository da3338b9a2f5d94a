// Every backend table the player chooses from, through the real install functions: each known
// name installs a backend of that name, and an unknown one is refused with the known names while
// the installed backend stays.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "engine/input/input_setup.h"
#include "engine/java/java_bridge.h"
#include "engine/platform/backend_table.h"
#include "engine/render/render_setup.h"
#include "engine/render/render_system.h"
#include "engine/sound/audio_backend.h"
#include "engine/sound/sound.h"
#include "ui/ot_native_dialogs.h"
#include "framework_reset.h"

namespace {

struct Subsystem {
  const char* kind;  // as its errors name it
  std::vector<std::string> (*names)();
  std::function<engine::Status(const std::string&)> install;
  // The installed backend's own name ("" when none); a window names its SDL driver after "sdl".
  std::function<std::string()> current;
  std::function<void()> uninstall;
};

const Subsystem kSubsystems[] = {
    {"renderer", engine::rendererBackendNames,
     [](const std::string& name) { return engine::installRenderer({name, 64, 96, "backend test", false}); },
     [] {
       engine::RenderDevice* d = engine::RenderSystem::get().device();
       return d ? std::string(d->name()) : "";
     },
     engine::uninstallRenderer},
    {"input", engine::inputBackendNames, [](const std::string& name) { return engine::installInput(name); },
     [] {
       engine::InputBackend* b = engine::currentInputBackend();
       return b ? std::string(b->name()) : "";
     },
     engine::uninstallInput},
    {"audio", engine::audioBackendNames, engine::installSound, [] { return std::string(engine::audioBackend().name()); },
     engine::uninstallSound},
    {"Java bridge", engine::java::javaBackendNames, engine::installJavaBridge,
     [] { return engine::java::javaBridgeInstalled() ? std::string(engine::java::javaBackend().name()) : ""; },
     engine::uninstallJavaBridge},
    {"native dialog", nativeDialogBackendNames, [](const std::string& name) { return installNativeDialogs(name); },
     [] {
       NativeDialogView* v = currentNativeDialogView();
       return v ? std::string(v->name()) : "";
     },
     uninstallNativeDialogs},
};

bool startsWith(const std::string& text, const std::string& prefix) { return text.compare(0, prefix.size(), prefix) == 0; }

class BackendTables : public ::testing::Test {
 protected:
  // SDL's dummy drivers: the sdl backends open without a screen or a sound card.
  void SetUp() override {
    resetFrameworkForTests();
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override { resetFrameworkForTests(); }
};

TEST_F(BackendTables, EveryKnownNameInstallsThatBackend) {
  for (const auto& s : kSubsystems) {
    ASSERT_FALSE(s.names().empty()) << s.kind;
    for (const std::string& name : s.names()) {
      engine::Status st = s.install(name);
      ASSERT_TRUE(st) << s.kind << " " << name << ": " << st.error();
      EXPECT_TRUE(startsWith(s.current(), name)) << s.kind << " " << name << ": installed " << s.current();
    }
    s.uninstall();
  }
}

TEST_F(BackendTables, AnUnknownNameIsRefusedWithTheKnownNamesAndTheInstalledBackendStays) {
  for (const auto& s : kSubsystems) {
    const std::string first = s.names().front();
    ASSERT_TRUE(s.install(first)) << s.kind;
    engine::Status st = s.install("nosuch");
    ASSERT_FALSE(st) << s.kind;
    EXPECT_EQ(st.error(), std::string("unknown ") + s.kind + " backend \"nosuch\" (known: " +
                              engine::joinBackendNames(s.names()) + ")");
    EXPECT_TRUE(startsWith(s.current(), first)) << s.kind << ": installed " << s.current();
    s.uninstall();
  }
}

TEST_F(BackendTables, UninstallingTwiceOrWithoutInstallingIsHarmless) {
  for (const auto& s : kSubsystems) {
    s.uninstall();
    ASSERT_TRUE(s.install(s.names().back())) << s.kind;
    s.uninstall();
    s.uninstall();
    // The mixer falls back to the silent one; the others have none.
    EXPECT_EQ(s.current(), std::string(s.kind) == "audio" ? "null" : "") << s.kind;
  }
}

}  // namespace
