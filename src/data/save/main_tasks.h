#pragma once

#include <initializer_list>

#include "data/save/unit_factory_state.h"

// The chain of main tasks. One is current at a time, and only the current one makes progress.
namespace OrvModel::UnitFactory {

void GetMainTaskInfo();

/// The chain's one writer: gives task `id` the progress `number` and the state `type`, saves, and
/// raises "SetMainTaskEvent". A claim makes the next task current, if there is one.
void SetMainTaskInfo(int id, int number, TaskState type);

/// Counts one more for task `id` if it is the current one, and tells whether it was.
bool AdvanceMainTask(int id);

/// If the current task is among `ids`, takes its progress from the saved collections.
void MeasureMainTask(std::initializer_list<int> ids);

}  // namespace OrvModel::UnitFactory
