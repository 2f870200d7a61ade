// SPDX-License-Identifier: MIT
#include "bench/peak_memory.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "bench/engine_runs.h"
#include "bench/measure.h"

namespace tumblot::bench {
namespace {

// VmHWM of /proc/self/status, in bytes.
long long PeakResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stoll(line.substr(6)) * 1024;
    throw std::runtime_error("no VmHWM in /proc/self/status");
}

// A list run of one file from a folder of one file and a subfolder of another, so the first use of
// the run's code and buffers is not counted as the measured run's growth.
void WarmUp(EngineRuns& runs, bool tree, const std::string& outputFolder) {
    std::string root = outputFolder + "/warm-up";
    std::filesystem::create_directories(root + "/inner");
    std::ofstream(root + "/a.mp3");
    std::ofstream(root + "/inner/b.mp3");
    runs.ListRun(Shape{"", "", root, tree, tree ? 2 : 1}, 1, outputFolder);
}

// Lowers the recorded peak to the present resident size, where the kernel allows it, so the
// start-up's own peak cannot hide the run's.
void ResetPeakResident() { std::ofstream("/proc/self/clear_refs") << "5"; }

}  // namespace

PeakGrowth MeasurePeakGrowth(const Shape& shape, int k, const std::string& outputFolder,
                             bool noRepeat) {
    std::string command = ShellQuote(std::filesystem::read_symlink("/proc/self/exe")) + " " +
                          kPeakMemoryMode + " " + ShellQuote(shape.root) + " " +
                          (shape.tree ? "1" : "0") + " " + std::to_string(shape.files) + " " +
                          std::to_string(k) + " " + ShellQuote(outputFolder) + " " +
                          ShellQuote(shape.pattern) + (noRepeat ? " norepeat" : "");
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) throw std::runtime_error("cannot start " + command);
    long long before = 0;
    long long after = 0;
    int read = std::fscanf(child, "%lld %lld", &before, &after);
    if (pclose(child) != 0 || read != 2) throw std::runtime_error("failed: " + command);
    return {after - before, static_cast<double>(after - before) / shape.files};
}

int RunPeakMemoryChild(int argc, char** argv) {
    if (argc != 6 && argc != 7) {
        std::fprintf(stderr, "%s ROOT TREE FILES K OUTPUT PATTERN [norepeat]\n", kPeakMemoryMode);
        return 2;
    }
    Shape shape{"", "", argv[0], std::string(argv[1]) == "1", ParseCount(argv[2])};
    shape.pattern = argv[5];
    int k = ParseCount(argv[3]);
    EngineRuns runs;
    WarmUp(runs, shape.tree, argv[4]);
    ResetPeakResident();
    long long before = PeakResidentBytes();
    if (argc == 7) {
        DrawOptions options;
        options.noRepeat = true;
        runs.OptionsListRun(shape, k, k, argv[4], options);
    } else {
        runs.ListRun(shape, k, argv[4]);
    }
    std::printf("%lld %lld\n", before, PeakResidentBytes());
    return 0;
}

}  // namespace tumblot::bench
