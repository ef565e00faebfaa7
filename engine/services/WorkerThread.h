#pragma once
// One background thread running posted tasks in order: where the measurement services complete
// their asynchronous calls, as the real SDKs do on their own threads.
//
// Where there are no threads (the web build, so that a page served over plain http runs), the
// tasks run in order on the page's event loop right after the current frame, with the same
// promise: never inside Post, always one after another.
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace nf {

class WorkerThread {
 public:
  WorkerThread();
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Ignored once stopped.
  void Post(std::function<void()> task);
  // Blocks until every posted task, and every task those post, has run.
  void WaitIdle();
  // Lets the running task finish, drops the ones not started and joins the thread.
  void Stop();

 private:
  void Run();
  // Without threads: runs the queue to its end (tasks posted meanwhile included).
  void RunQueued();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::deque<std::function<void()>> tasks_;
  bool busy_ = false;
  bool stopping_ = false;
  // Without threads: what a call scheduled on the event loop finds, empty once this is gone.
  std::shared_ptr<WorkerThread*> self_ = std::make_shared<WorkerThread*>(this);
  bool scheduled_ = false;
  std::thread thread_;  // last: starts once the rest exists
};

}  // namespace nf
