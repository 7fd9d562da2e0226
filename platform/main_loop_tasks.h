#pragma once
// Work that shares the main thread with the game where it cannot have a thread of its own
// (the browser has none): each task is one short step that the backend runs between frames
// and while the game waits. On the desktop nothing runs them; the work has its threads there.

#include <functional>

namespace dusk {

using MainLoopTask = std::function<void()>;

// Adds a task; the id removes it again (ids are never 0).
int AddMainLoopTask(MainLoopTask task);
// Removes a task (also from inside a running task, itself included); 0 and unknown ids do
// nothing.
void RemoveMainLoopTask(int id);
// Runs every task once, in the order they were added. A task added meanwhile runs next time.
void RunMainLoopTasks();

}  // namespace dusk
