// The benchmark budget check (tools/bench-check) on fixed benchmark output: it judges the
// ratio of the two times a budget names, never their absolute size, reads medians when
// there are repetitions, matches names whatever run options Google Benchmark appended,
// and lists a budget whose benchmarks did not run without failing on it.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A status of -1 means that the tool could not be started or did not exit normally.
struct ToolRun {
    int status = -1;
    std::string output;
};

// A bench folder stating one budget, a results file, and the tool run over them.
ToolRun Check(const std::string& budgetLine, const std::string& benchmarks, const std::string& options = "") {
    // A folder of each test's own: ctest runs the tests of this file side by side.
    const fs::path dir = fs::path(testing::TempDir()) /
                         (std::string("bench-check-") + testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier call left, as one test may call this many times with the same folder.
    fs::remove_all(dir);
    fs::create_directories(dir / "bench");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the tool reads it.
    std::ofstream(dir / "bench" / "SomeBench.cpp") << "// What it measures.\n//\n" << budgetLine << "\n#include <x>\n";
    // `benchmarks` goes in unchecked between the brackets, which lets a test pass text that is not
    // valid JSON.
    std::ofstream(dir / "out.json") << R"({"context": {"library_build_type": "release"}, "benchmarks": [)" << benchmarks
                                    << "]}";
    // Standard error joins the output, so tests can look for error messages and result lines in
    // one string.
    const std::string command = std::string(ZARIDID_TEST_DIR) + "/../tools/bench-check " + options + " --bench " +
                                (dir / "bench").string() + " " + (dir / "out.json").string() + " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    // Comes after the output has been read to its end; it waits for the tool and gives back its
    // exit status.
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// A negative `cpuTime` means the same as `realTime`. `extra` lands just before the closing brace
// and must start with its own comma.
std::string Entry(const std::string& name, double realTime, const std::string& unit = "ns", double cpuTime = -1,
                  const std::string& extra = "") {
    return R"({"name": ")" + name + R"(", "run_name": ")" + name + R"(", "run_type": "iteration", "real_time": )" +
           std::to_string(realTime) + R"(, "cpu_time": )" + std::to_string(cpuTime < 0 ? realTime : cpuTime) +
           R"(, "time_unit": ")" + unit + "\"" + extra + "}";
}

// The suffix is on "name" alone; "run_name" stays bare, so the aggregate can be tied to the
// repetitions it sums up.
std::string Median(const std::string& name, double realTime) {
    return R"({"name": ")" + name + R"(_median", "run_name": ")" + name +
           R"(", "run_type": "aggregate", "aggregate_name": "median", "real_time": )" + std::to_string(realTime) +
           R"(, "cpu_time": )" + std::to_string(realTime) + R"(, "time_unit": "ns"})";
}

TEST(BenchCheck, JudgesOnlyTheRatioOfEachBudget) {
    const std::string budget = "//   budget BM_Ours / BM_Peer <= 2";
    struct Case {
        const char* what;
        std::string benchmarks;
        std::string options;
        int status;
        const char* printed;
    };
    // The times are picked so that a wrong reading changes the printed ratio. With the median, 15
    // / 10 gives 1.50, where the single run of 90 would give 9.00. With "--real" the ratio is 30 /
    // 10 = 3.00, where cpu time would give 1.50 and pass. The failed run would give 99 / 10, far
    // over the budget, if it were counted.
    const std::vector<Case> cases = {
        {"within", Entry("BM_Ours", 15) + "," + Entry("BM_Peer", 10), "", 0, "ok      1.50 <= 2     BM_Ours / BM_Peer"},
        {"over", Entry("BM_Ours", 25) + "," + Entry("BM_Peer", 10), "", 1, "OVER    2.50 <= 2     BM_Ours / BM_Peer"},
        {"slow machine, same ratio", Entry("BM_Ours", 15e6) + "," + Entry("BM_Peer", 10e6), "", 0, "ok      1.50"},
        {"units converted", Entry("BM_Ours", 0.015, "us") + "," + Entry("BM_Peer", 10), "", 0, "ok      1.50"},
        {"median over the repetitions",
         Entry("BM_Ours", 90) + "," + Median("BM_Ours", 15) + "," + Entry("BM_Peer", 10), "", 0, "ok      1.50"},
        {"mean of repetitions without a median",
         Entry("BM_Ours", 10) + "," + Entry("BM_Ours", 20) + "," + Entry("BM_Peer", 10), "", 0, "ok      1.50"},
        {"run options after the name", Entry("BM_Ours/iterations:1200", 15) + "," + Entry("BM_Peer/min_time:0.500", 10),
         "", 0, "ok      1.50"},
        {"cpu time by default", Entry("BM_Ours", 15, "ns", 30) + "," + Entry("BM_Peer", 10), "", 1, "OVER    3.00"},
        {"wall-clock time on request", Entry("BM_Ours", 30, "ns", 15) + "," + Entry("BM_Peer", 10), "--real", 1,
         "OVER    3.00"},
        {"not run", Entry("BM_Ours", 15), "", 0, "not run        BM_Ours / BM_Peer"},
        {"failed run", Entry("BM_Ours", 99) + "," + Entry("BM_Peer", 10, "ns", -1, R"(, "error_occurred": true)"), "",
         0, "not run        BM_Ours / BM_Peer"},
    };
    // Exit status and printed line are both checked, since "ok" and "not run" share status 0.
    for (const Case& c : cases) {
        const ToolRun run = Check(budget, c.benchmarks, c.options);
        EXPECT_EQ(run.status, c.status) << c.what << "\n" << run.output;
        EXPECT_NE(run.output.find(c.printed), std::string::npos) << c.what << "\n" << run.output;
    }
}

TEST(BenchCheck, RefusesInputThatIsNoBenchmarkOutput) {
    const ToolRun noBudgets = Check("// budgets are stated elsewhere", Entry("BM_Ours", 1));
    // Status 2 keeps unusable input apart from status 1, which a budget overrun gives.
    EXPECT_EQ(noBudgets.status, 2) << noBudgets.output;
    // The entry stops after its key, so the file ends in `{"name": ]}`, which does not parse. The
    // budget line is well formed, which leaves the results as the cause.
    const ToolRun broken = Check("// budget BM_Ours / BM_Peer <= 2", "{\"name\": ");
    EXPECT_EQ(broken.status, 2) << broken.output;
    EXPECT_NE(broken.output.find("is not benchmark JSON output"), std::string::npos) << broken.output;
}

}  // namespace
