#include "platform/main_loop_tasks.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace dusk {
namespace {

struct Entry {
  int id;
  MainLoopTask task;
};

// Main thread only, like the tasks themselves.
std::vector<Entry>& Tasks() {
  static std::vector<Entry> tasks;
  return tasks;
}

int lastId = 0;

}  // namespace

int AddMainLoopTask(MainLoopTask task) {
  Tasks().push_back({++lastId, std::move(task)});
  return lastId;
}

void RemoveMainLoopTask(int id) {
  std::vector<Entry>& tasks = Tasks();
  tasks.erase(std::remove_if(tasks.begin(), tasks.end(), [id](const Entry& e) { return e.id == id; }),
              tasks.end());
}

void RunMainLoopTasks() {
  // By id: a task may add or remove tasks (itself too) while it runs.
  std::vector<int> ids;
  for (const Entry& entry : Tasks()) ids.push_back(entry.id);
  for (int id : ids) {
    std::vector<Entry>& tasks = Tasks();
    const auto it = std::find_if(tasks.begin(), tasks.end(), [id](const Entry& e) { return e.id == id; });
    if (it == tasks.end()) continue;
    MainLoopTask task = it->task;  // a copy: removing the entry must not end the running task
    task();
  }
}

}  // namespace dusk
