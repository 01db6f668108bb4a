#include "Launch.h"
#include "Report.h"
#include "Sections.h"

/// Always succeeds: a figure that depends on the machine must not fail a build.
int main(int argc, char** argv) {
    if (argc > 1 && argv[1] == Bench::kLaunchOption) return Bench::PlayTimedLaunch();

    Bench::Report report;
    report.Section("Engine", Bench::MeasureEngine);
    report.Section("Framework", Bench::MeasureFramework);
    report.Section("Events", Bench::MeasureEvents);
    report.Section("Shell", Bench::MeasureShell);
    report.Section("Board", Bench::MeasureBoard);
    report.Section("Rooms", Bench::MeasureRooms);
    report.Section("Screens", Bench::MeasureScreens);
    report.PrintScore();
}
