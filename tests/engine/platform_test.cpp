#include <gmock/gmock.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

#include "engine/platform/assets.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "tests/support/app_test.h"

namespace plume {
namespace {

using testing::HasSubstr;
using Preferences = EngineTest;

TEST_F(Preferences, KeepTheirTypesAcrossAQuitButNotAcrossAKill) {
    prefs::SetInt("count", -3);
    prefs::SetFloat("stamp", 826448448.0f);
    prefs::SetString("name", "Zoë \"Z\"");
    Restart();
    EXPECT_EQ(prefs::GetInt("count"), -3);
    EXPECT_EQ(prefs::GetFloat("stamp"), 826448448.0f);
    EXPECT_EQ(prefs::GetString("name"), "Zoë \"Z\"");
    EXPECT_EQ(prefs::GetInt("stamp", 7), 7);

    prefs::SetInt("count", 4);
    Kill();
    Launch();
    EXPECT_EQ(prefs::GetInt("count"), -3);
}

TEST_F(Preferences, EveryDamagedFileIsSetAsideUpToTheLastFewAndNotOverwritten) {
    const std::string path = files::InData(prefs::kFileName);
    Quit();
    std::vector<std::string> damaged;
    for (int round = 0; round < 7; ++round) {
        damaged.push_back(fmt::format("{{\"count\": {}, \"na", round));
        files::Write(path, damaged.back());
        Launch();
        EXPECT_FALSE(prefs::HasKey("count"));
        prefs::SetInt("count", 1);
        Quit();
    }
    std::vector<std::string> kept;
    for (const std::string& aside : files::SetAsideFiles(path, prefs::kDamagedEnding)) {
        kept.push_back(files::Read(aside).value_or("?"));
    }
    EXPECT_EQ(kept, std::vector(damaged.end() - prefs::kDamagedKept, damaged.end()));
}

TEST_F(Preferences, AFileLargerThanAnyTheyWriteIsSetAsideUnread) {
    const std::string path = files::InData(prefs::kFileName);
    Quit();
    std::string sound = R"({"count": 4})";
    sound.resize(files::kMostBytes + 1, ' ');
    files::Write(path, sound);
    Launch();
    EXPECT_FALSE(prefs::HasKey("count"));
    ASSERT_THAT(files::SetAsideFiles(path, prefs::kDamagedEnding), testing::SizeIs(1));
    EXPECT_EQ(files::SizeOf(files::SetAsideFiles(path, prefs::kDamagedEnding)[0]), files::kMostBytes + 1);
}

TEST_F(Preferences, AFileThatIsThereButCannotBeReadStopsTheAppAndIsLeftAsItIs) {
    const std::string path = files::InData(prefs::kFileName);
    Quit();
    for (const auto& makeUnreadable : std::vector<std::function<void()>>{
             [&path] { std::filesystem::create_directory(path); },
             [&path] { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); },
         }) {
        files::Remove(path);
        makeUnreadable();
        EXPECT_THROW(
            {
                try {
                    Launch();
                } catch (const std::runtime_error& error) {
                    EXPECT_THAT(error.what(), HasSubstr("cannot read " + path));
                    throw;
                }
            },
            std::runtime_error);
        Kill();
        EXPECT_TRUE(files::WhyUnreadable(path)) << "it was replaced";
        EXPECT_THAT(files::SetAsideFiles(path, prefs::kDamagedEnding), testing::IsEmpty());
    }
}

using PlayerFiles = EngineTest;

TEST_F(PlayerFiles, OnlyRegularFilesAreReadOrAppendedTo) {
    const std::string pipe = files::InData("events.jsonl");
    const std::string folder = files::InData("ads_data.dat");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    std::filesystem::create_directory(folder);
    for (const std::string& path : {pipe, folder}) {
        EXPECT_EQ(files::Read(path), std::nullopt) << path;
        EXPECT_FALSE(files::Append(path, "{}\n")) << path;
        EXPECT_TRUE(files::WhyUnreadable(path)) << path;
    }
    EXPECT_TRUE(files::Append(files::InData("other.jsonl"), "{}\n"));
    EXPECT_EQ(files::Read(files::InData("other.jsonl")), "{}\n");
    EXPECT_EQ(files::WhyUnreadable(files::InData("none")), std::nullopt);
}

TEST_F(PlayerFiles, AFileLargerThanItsBoundIsNotRead) {
    const std::string path = files::InData("remote_config.json");
    constexpr uintmax_t kHuge = uintmax_t{2} << 30U;
    files::Write(path, "");
    for (const auto& [size, isRead] : {std::pair{uintmax_t{files::kMostBytes}, true},
                                       std::pair{uintmax_t{files::kMostBytes + 1}, false}, std::pair{kHuge, false}}) {
        std::filesystem::resize_file(path, size);
        EXPECT_EQ(files::SizeOf(path), size);
        EXPECT_EQ(files::Read(path).has_value(), isRead) << size;
    }
    files::Write(path, "{}");
    EXPECT_EQ(files::Read(path, 2), "{}");
    EXPECT_EQ(files::Read(path, 1), std::nullopt);
}

TEST_F(PlayerFiles, OnlyTheirOwnLeftoversAndSetAsideFilesAreEverRemoved) {
    const std::string folder = files::InData("");
    const auto path = [&folder](std::string_view name) { return folder + std::string(name); };
    for (const char* name : {"other.Qq1Qq1.tmp", "data.dat.Qq1Qq1.tmp", "data.dat.writing-Ab12Cd.tmp"}) {
        files::Append(path(name), "x");
    }
    std::filesystem::create_directories(path("data.dat.writing-Zz9Zz9.tmp/inside"));
    std::filesystem::create_directories(path("data.dat.20000101-000000.rejected/keep"));
    for (int day = 2; day <= 6; ++day) files::Append(path(fmt::format("data.dat.2000010{}-000000.rejected", day)), "x");

    files::UseDataFolder(folder);
    EXPECT_FALSE(files::Exists(path("data.dat.writing-Ab12Cd.tmp")));
    for (const char* kept : {"other.Qq1Qq1.tmp", "data.dat.Qq1Qq1.tmp", "data.dat.writing-Zz9Zz9.tmp/inside"}) {
        EXPECT_TRUE(files::Exists(path(kept))) << kept;
    }
    for (int round = 0; round < 3; ++round) {
        files::Append(path("data.dat"), "damaged");
        files::SetAside(path("data.dat"), ".rejected", 5);
    }
    EXPECT_THAT(files::SetAsideFiles(path("data.dat"), ".rejected"), testing::SizeIs(5));
    EXPECT_TRUE(files::Exists(path("data.dat.20000101-000000.rejected/keep")));
}

struct Outcome {
    int status;
    std::string output;
};

/// Runs a shell line in the folder of the built programs, with `$DATA` naming an empty folder.
Outcome RunLine(const std::string& line) {
    const TemporaryFolder folder;
    const std::string output = folder.Path() + "/output";
    const std::string whole =
        fmt::format("cd '{}' && DATA='{}' && ({}) >'{}' 2>&1", assets::Path(""), folder.Path(), line, output);
    const int status = std::system(whole.c_str());
    return {status, files::Read(output).value_or("")};
}

TEST(Programs, RefuseBadInputWithOneLine) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"./plume-vaskel --colour", "--colour"},
        {"./plume-vaskel --settings $DATA/none.json", "cannot read the settings file"},
        {"echo '[' >$DATA/s.json; ./plume-vaskel --settings $DATA/s.json --data-dir $DATA", "not a JSON object"},
        {"./plume-vaskel --data-dir /dev/null/saves", "cannot write to the data folder"},
        {"mkfifo $DATA/preferences.json; timeout 60 ./plume-vaskel --data-dir $DATA", "cannot read"},
        {"mkfifo $DATA/data.dat; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
         "timeout 60 ./plume-vaskel --data-dir $DATA",
         "cannot read the save"},
        {"echo '{\"saveKey\": 5}' >$DATA/s.json; SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "
         "ASAN_OPTIONS=detect_leaks=0 timeout 60 ./plume-vaskel --settings $DATA/s.json --data-dir $DATA",
         "the setting saveKey"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR=$DATA ./plume-vaskel --data-dir $DATA",
         "no display"},
        {"./plume-drive --size 540", "a size is written like"},
        {"./plume-drive --now tomorrow", "a time is written like"},
    };
    for (const auto& [line, complaint] : cases) {
        const Outcome outcome = RunLine(line);
        EXPECT_NE(outcome.status, 0) << line;
        EXPECT_THAT(outcome.output, HasSubstr(complaint));
        EXPECT_EQ(outcome.output.find('\n'), outcome.output.size() - 1) << outcome.output;
    }
}

TEST(Programs, DrawAndQuitCleanlyWhenAsked) {
    for (const std::string program : {"plume-vaskel", "zuno-demo"}) {
        const Outcome outcome =
            RunLine("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 ./" + program +
                    " --data-dir $DATA >$DATA/log 2>&1 & "
                    "for i in $(seq 600); do grep -qs 'first frame' $DATA/log && break; sleep 0.1; done; "
                    "kill $!; wait $!; ended=$?; cat $DATA/log; exit $ended");
        EXPECT_EQ(outcome.status, 0) << program << ": " << outcome.output;
        EXPECT_THAT(outcome.output, HasSubstr("The first frame is on the screen")) << program;
    }
}

TEST(Programs, FallBackOnEnglishForALanguageFileThatIsDamagedOrLacksAKey) {
    const auto splashWithGermanFile = [](const std::string& content) {
        return RunLine(
                   "cp -rL plume-drive resources $DATA && ln -s \"$PWD/assets\" $DATA && cd $DATA && "
                   "echo '" +
                   content +
                   R"(' >resources/texts/de.json && echo '{"systemLanguage": "de"}' >german.json && )"
                   R"(printf 'wait 4\nsee\n' | ./plume-drive --settings german.json --data-dir saves)")
            .output;
    };
    EXPECT_THAT(splashWithGermanFile(R"({"txt_loading": "Moment"})"), HasSubstr(R"("text":"Moment)"));
    EXPECT_THAT(splashWithGermanFile("{}"), HasSubstr(R"("text":"Loading)"));
    EXPECT_THAT(splashWithGermanFile(R"({"txt_loading": "Mom)"),
                testing::AllOf(HasSubstr(R"("text":"Loading)"), HasSubstr("Cannot read resources/texts/de.json")));
}

}  // namespace
}  // namespace plume
