// SPDX-License-Identifier: MIT
// List runs of the start button through the real main window on the offscreen platform,
// against find | shuf -n K > file in the same run: the caption and the event processing
// after every taken draw are part of the time. Run by hand; --help lists the options.
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "bench/list_comparison.h"
#include "bench/measure.h"
#include "bench/shapes.h"
#include "engine/output_methods.h"
#include "platform/native_services.h"
#include "platform/qt/qt_dialogs.h"
#include "tests/support/fake_app_identity.h"
#include "tests/support/platform_builder.h"
#include "tests/support/temp_folder.h"
#include "ui/mainform.h"

namespace {

using namespace tumblot::bench;

constexpr double kWindowTarget = 1.5;
// Checks for a box this often once the name box is answered, so an error box cannot hang
// the bench while the check costs the run next to nothing.
constexpr int kErrorBoxPollMilliseconds = 10;

// Keeps the settings file in the bench's own folder.
tumblot::test::FakeAppIdentity AppIdentityIn(const std::string& folder) {
    tumblot::test::FakeAppIdentity app;
    app.applicationDirectory = app.dataDirectory = folder;
    app.shortcutMakerPath = folder + "/lnkforge";
    return app;
}

// Answers the name box of a run with its default name as soon as it shows, and closes any
// other box, keeping its text as the run's error.
class BoxAnswerer : public QObject {
  public:
    BoxAnswerer() { connect(&timer_, &QTimer::timeout, this, &BoxAnswerer::Poll); }

    void Arm() {
        error_.clear();
        timer_.start(0);
    }
    void Disarm() { timer_.stop(); }
    const std::string& Error() const { return error_; }

  private:
    void Poll() {
        QWidget* box = QApplication::activeModalWidget();
        if (auto* input = qobject_cast<QInputDialog*>(box)) {
            input->accept();
            timer_.setInterval(kErrorBoxPollMilliseconds);
        } else if (auto* message = qobject_cast<QMessageBox*>(box)) {
            error_ = message->text().toStdString();
            message->reject();
        }
    }

    QTimer timer_;
    std::string error_;
};

class WindowRuns {
  public:
    explicit WindowRuns(const std::string& settingsFolder)
        : app_(AppIdentityIn(settingsFolder)),
          window_(tumblot::test::PlatformBuilder(native_, dialogs_).App(app_).Build()) {
        window_.show();
    }

    // A click on the start button with the run's inputs in the controls; throws
    // std::runtime_error when a box other than the name box showed or another number of
    // files was listed.
    void ListRun(const Shape& shape, int k, const std::string& outputFolder) {
        std::string listPath = outputFolder + "/List.txt";
        std::filesystem::remove(listPath);
        window_.SetFolderNameText(shape.root);
        window_.SetExtText(shape.pattern);
        window_.SetToFolderText(outputFolder);
        window_.SetCounterText(std::to_string(k));
        window_.SetOutIndex(tumblot::IndexOfMethod(tumblot::OutputMethod::List));
        window_.SetSubValue(shape.tree ? 1 : 0);
        answerer_.Arm();
        window_.findChild<QPushButton*>("Command1")->click();
        answerer_.Disarm();
        if (!answerer_.Error().empty())
            throw std::runtime_error("the run showed: " + answerer_.Error());
        if (LineCount(listPath) != std::min(k, shape.files))
            throw std::runtime_error("the window listed another number of files");
    }

  private:
    tumblot::NativeServices native_;
    tumblot::test::FakeAppIdentity app_;
    tumblot::QtDialogs dialogs_;
    tumblot::Mainform window_;
    BoxAnswerer answerer_;
};

struct WindowCase {
    std::string shape;
    std::vector<int> ks;  // the first one also tells whether the next is worth running
};

const std::vector<WindowCase>& WindowCases() {
    static const std::vector<WindowCase> cases = {{"tree", {100, 1000}},  {"wide", {100, 1000}},
                                                  {"music", {100, 1000}}, {"photos", {100, 1000}},
                                                  {"chain", {100, 1000}}, {"flat", {1000, 32767}}};
    return cases;
}

struct Options {
    std::vector<WindowCase> cases = WindowCases();
    RunLimits limits;
};

void PrintUsage() {
    std::string shapes;
    for (const WindowCase& windowCase : WindowCases()) shapes += windowCase.shape + ",";
    shapes.pop_back();
    std::printf(
        "tumblot_window_bench [--shapes=%s] [--ks=K,...] [--rounds=3] [--budget=20] [--quick]\n"
        "  --ks: the same K for every shape, in place of each shape's own\n",
        shapes.c_str());
}

// The cases of the named shapes, in the order named.
std::vector<WindowCase> CasesNamed(const std::vector<std::string>& names) {
    std::vector<WindowCase> chosen;
    for (const std::string& name : names) {
        auto found =
            std::find_if(WindowCases().begin(), WindowCases().end(),
                         [&](const WindowCase& windowCase) { return windowCase.shape == name; });
        if (found == WindowCases().end()) throw std::invalid_argument("no such shape: " + name);
        chosen.push_back(*found);
    }
    return chosen;
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    std::vector<int> ks;
    for (int i = 1; i < argc; ++i) {
        std::string value;
        if (ParseLimitOption(argv[i], options.limits)) continue;
        if (!(value = OptionValue(argv[i], "--shapes=")).empty()) {
            options.cases = CasesNamed(SplitList(value));
        } else if (!(value = OptionValue(argv[i], "--ks=")).empty()) {
            ks = ParseCounts(value);
        } else {
            PrintUsage();
            throw std::invalid_argument(std::string("unknown option: ") + argv[i]);
        }
    }
    if (!ks.empty())
        for (WindowCase& windowCase : options.cases) windowCase.ks = ks;
    return options;
}

Table MeasureWindowRuns(const Options& options) {
    tumblot::test::TempFolder temp;
    std::string output = temp.MakeFolder("out");
    WindowRuns runs(temp.MakeFolder("settings"));
    Table table(ListRunHeadings("window run", kWindowTarget));
    for (const WindowCase& windowCase : options.cases) {
        std::fprintf(stderr, "generating %s\n", windowCase.shape.c_str());
        Shape shape = MakeListShape(windowCase.shape, temp.Path());
        auto run = [&](int k) { runs.ListRun(shape, k, output); };
        for (const ListRunResult& result :
             CompareListRuns(shape, windowCase.ks, options.limits, run, output))
            table.Add(ListRunRow(shape, result, kWindowTarget));
    }
    return table;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    try {
        Options options = ParseOptions(argc, argv);
        std::string startLoad = LoadAverage();
        std::fprintf(stderr, "load average at the start: %s\n", startLoad.c_str());
        Table table = MeasureWindowRuns(options);
        std::printf(
            "\n%u cores; list runs (method リスト) through the main window on the %s "
            "platform, from the click to the idle caption, against find | shuf -n K > "
            "file; medians of up to %d alternated rounds:\n\n",
            std::thread::hardware_concurrency(), QApplication::platformName().toStdString().c_str(),
            options.limits.rounds);
        std::printf("Load average (1, 5, 15 minutes) at the start: %s; at the end: %s\n\n",
                    startLoad.c_str(), LoadAverage().c_str());
        table.Print();
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "tumblot_window_bench: %s\n", error.what());
        return 1;
    }
}
