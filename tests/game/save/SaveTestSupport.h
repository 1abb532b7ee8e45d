// SaveTestSupport.h — a temporary data folder, the fixture configuration and a save manager.
//
//   class MyTest : public save_test::SaveTest {};
//   TEST_F(MyTest, X) { Put("save", Fixture("good.json")); saver().LoadLocal(); ... }
//
// The data folder is a fresh temporary directory per test (removed afterwards); the
// configuration is the economy fixture's (stages 1 and 2, manufactures 101, 102, 201, cards
// 1-3 and 10-15). The UserDataManager lives in a scene of its own and is not in the
// registry, so nothing but the test calls it.
#pragma once

#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Files.h"
#include "game/save/UserDataManager.h"
#include "tests/support/EconomyFixture.h"

namespace save_test {

namespace fs = std::filesystem;

inline std::string FixturePath(const std::string& name) {
    return std::string(ZARIDID_TEST_DIR) + "/game/save/fixtures/" + name;
}

inline std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline std::string Fixture(const std::string& name) {
    std::string text = ReadAll(FixturePath(name));
    if (text.empty() && name.find("empty") == std::string::npos) ADD_FAILURE() << "no fixture " << name;
    return text;
}

// A temporary folder that is the data folder for as long as it lives.
class TempDataFolder {
public:
    TempDataFolder() {
        std::string pattern = (fs::temp_directory_path() / "zaridid-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        dir_ = pattern;
        engine::DataFolder::Set(dir_.string());
    }
    ~TempDataFolder() {
        engine::DataFolder::Set("");
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    TempDataFolder(const TempDataFolder&) = delete;
    TempDataFolder& operator=(const TempDataFolder&) = delete;

    const fs::path& Dir() const { return dir_; }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }
    void Put(const std::string& name, const std::string& text) const {
        std::ofstream out(Path(name), std::ios::binary | std::ios::trunc);
        out << text;
    }
    std::string Get(const std::string& name) const { return ReadAll(Path(name)); }
    bool Has(const std::string& name) const { return fs::exists(Path(name)); }
    // The names in the folder that start with `prefix`, sorted.
    std::vector<std::string> Named(const std::string& prefix) const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(dir_)) {
            std::string n = e.path().filename().string();
            if (n.rfind(prefix, 0) == 0) out.push_back(n);
        }
        std::sort(out.begin(), out.end());
        return out;
    }

private:
    fs::path dir_;
};

class SaveTest : public testing_support::EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        folder_ = std::make_unique<TempDataFolder>();
        engine::SceneManager::Register("SaveTest", [](engine::Scene&) {});
        engine_->Scenes().LoadSceneAsync("SaveTest");
        engine_->Frame(0);
        saver_ = &engine_->Scenes().ActiveScene()->CreateObject("Saver").AddComponent<zaridid::UserDataManager>();
        saver_->playerSource = [] { return zaridid::Core::Player(); };
    }
    void TearDown() override {
        zaridid::UserDataManager::SetWriteFaultForTests(nullptr);
        engine::Files::SetSystemCallsForTests({});
        folder_.reset();
        EconomyTest::TearDown();
    }

    zaridid::UserDataManager& saver() { return *saver_; }
    const TempDataFolder& folder() const { return *folder_; }
    void Put(const std::string& name, const std::string& text) { folder_->Put(name, text); }
    std::string Get(const std::string& name) const { return folder_->Get(name); }
    bool Has(const std::string& name) const { return folder_->Has(name); }

    // The registry's player data replaced by an empty one, as at the start of a run.
    zaridid::PlayerData& FreshPlayer() {
        zaridid::Core::SetPlayer(std::make_unique<zaridid::PlayerData>(&zaridid::Core::Context()));
        return player();
    }

    std::unique_ptr<TempDataFolder> folder_;
    zaridid::UserDataManager* saver_ = nullptr;
};

// A child process for the kill harnesses: it runs `body` with the write end of a pipe (body
// never returns), the parent keeps the read end to learn what the child reported.
struct KilledChild {
    pid_t pid = -1;
    int reports = -1;
};
template <class Body>
KilledChild SpawnChild(Body body) {
    KilledChild c;
    int fds[2];
    if (::pipe(fds) != 0) return c;
    ::fflush(nullptr);
    c.pid = ::fork();
    if (c.pid == 0) {
        ::close(fds[0]);
        body(fds[1]);
        ::_exit(4);
    }
    ::close(fds[1]);
    c.reports = fds[0];
    return c;
}
// SIGKILL and reap; fails the test when the child had already ended by itself.
inline void KillChild(const KilledChild& c) {
    ASSERT_GE(c.pid, 0) << "the child could not be started";
    ASSERT_EQ(::kill(c.pid, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(::waitpid(c.pid, &status, 0), c.pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the child ended by itself: " << status;
}

}  // namespace save_test
