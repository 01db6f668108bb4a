#pragma once

namespace Bench {

class Report;

// One for each layer, in a file of its own. main.cpp runs them.

void MeasureEngine(Report& report);
void MeasureFramework(Report& report);
void MeasureEvents(Report& report);
void MeasureShell(Report& report);
void MeasureBoard(Report& report);
void MeasureRooms(Report& report);
void MeasureScreens(Report& report);

}  // namespace Bench
