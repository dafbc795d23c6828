/*
 * Runs an app under test with fixed settings, listens to its log, and turns logged defects into
 * test failures. The listener fills a shared log that Logged searches and TakeDefects empties;
 * what is left there when the test ends fails it. Shoot checks the labels of the current screen in
 * each language and, when a folder is given in the environment, also saves a picture.
 */
#include "tests/support/app_test.h"

#include <cstdlib>
#include <mutex>

#include "engine/controls/layout.h"
#include "engine/platform/command_line.h"
#include "engine/text/label.h"

#ifdef __SANITIZE_ADDRESS__
// Unloading the graphics driver would turn what its globals hold into leaks, so under the sanitizer it stays loaded.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace plume {
namespace {

/// In canvas pixels; about 7 points on a phone.
constexpr float kSmallestLegibleSize = 20;

// A variable that is set but empty counts as missing, so the fallback applies to it too.
std::string FromEnvironment(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : fallback;
}

AppOptions TestOptions(const std::string& folder) {
    // SIZE counts only while pictures are being taken; otherwise a stray value in the environment
    // could change what the tests see.
    const bool takesShots = !FromEnvironment("PLUME_SHOTS", "").empty();
    return {.dataFolder = folder,
            .screenSize = ParseSize(takesShots ? FromEnvironment("SIZE", "540x960") : "540x960"),
            .seed = 1,
            .now = ParseLocalTime("2026-03-10T09:00:00")};
}

void ExpectLegible(const std::vector<Seen>& everything, const std::string& shot) {
    for (const Seen& seen : everything) {
        Label* label = seen.node ? seen.node->Get<Label>() : nullptr;
        if (label == nullptr || label->GetText().empty()) continue;
        // A label styled smaller than the limit is held to its own size: one styled at 16 must
        // keep 16, while one styled at 40 may shrink to 20 but not to 18.
        EXPECT_GE(label->Layout().FontSize(), std::min(kSmallestLegibleSize, label->style.size))
            << shot << " in " << localization::CurrentLanguage().code << ": \"" << label->GetText() << "\" under "
            << seen.node->Parent()->name << " has too little room";
    }
}

}  // namespace

struct AppTest::Log {
    std::mutex mutex;
    std::vector<std::string> lines;
    std::vector<std::string> defects;
};

// TemporaryFolder stands before Driver among the bases, so Path() is ready when the driver's
// options are made, and the folder outlasts the driver.
AppTest::AppTest(Action start) : Driver(TestOptions(Path()), std::move(start)), log_(std::make_shared<Log>()) {
    // Tests must not depend on the language of whoever runs them.
    setenv("LANG", "C", 1);
    unsetenv("LANGUAGE");
    log::SetPrintLevel(FromEnvironment("VERBOSE", "").empty() ? log::Level::Error : log::Level::Debug);
    // The listener holds its own share of the log, so the log lives as long as the listener does.
    log::SetListener([heard = log_](log::Level level, std::string_view line) {
        const std::scoped_lock lock(heard->mutex);
        heard->lines.emplace_back(line);
        if (level == log::Level::Defect) heard->defects.emplace_back(line);
    });
}

AppTest::~AppTest() {
    // The app ends while the listener is still in place, so that defects logged during its
    // shutdown count as well. The driver's own destructor then finds nothing left to end.
    Kill();
    log::SetListener({});
    for (const std::string& defect : TakeDefects()) ADD_FAILURE() << defect;
}

std::vector<std::string> AppTest::Logged(const std::string& text) const {
    const std::scoped_lock lock(log_->mutex);
    std::vector<std::string> found;
    for (const std::string& line : log_->lines) {
        if (line.find(text) != std::string::npos) found.push_back(line);
    }
    return found;
}

std::vector<std::string> AppTest::TakeDefects() {
    const std::scoped_lock lock(log_->mutex);
    return std::exchange(log_->defects, {});
}

void AppTest::Shoot(const std::string& name) {
    const std::string_view chosen = localization::CurrentLanguage().code;
    for (const Language& language : localization::kLanguages) {
        localization::SetLanguage(language.code);
        ExpectLegible(See(), name);
    }
    if (const std::string folder = FromEnvironment("PLUME_SHOTS", ""); !folder.empty()) {
        localization::SetLanguage(FromEnvironment("LANGUAGE_CODE", "en"));
        // No frame runs between the change of language and the picture, so the layout is brought
        // up to date here.
        ArrangeNow(scenes::Root());
        Shot(folder + "/" + name + ".png");
    }
    localization::SetLanguage(chosen);
    ArrangeNow(scenes::Root());
}

EngineTest::EngineTest()
    : AppTest([] {
          // This runs at every launch, so a restart also comes back to the empty scene.
          scenes::Register("Empty", [](Node& /*scene*/) {});
          scenes::Load("Empty");
      }) {
    Launch();
}

}  // namespace plume
