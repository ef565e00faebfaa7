/*
 * Runs posted tasks one at a time in posting order, on a thread of its own or, without threads,
 * from a callback on the event loop. Post fills tasks_, Run or RunQueued empties it, and busy_
 * marks a task that has left the queue but not yet returned. Stop ends both forms through
 * stopping_.
 */
#include "engine/services/WorkerThread.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#include <emscripten.h>
#define NF_WORKER_THREADS 0
#else
#define NF_WORKER_THREADS 1
#endif

namespace nf {

#if NF_WORKER_THREADS

WorkerThread::WorkerThread() : thread_([this] { Run(); }) {}

void WorkerThread::Post(std::function<void()> task) {
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    tasks_.push_back(std::move(task));
  }
  wake_.notify_one();
}

void WorkerThread::WaitIdle() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, as the last task may still be running. A task must not wait here
  // itself: its own busy_ would never clear.
  idle_.wait(lock, [this] { return stopping_ || (tasks_.empty() && !busy_); });
}

void WorkerThread::Run() {
  std::unique_lock lock(mutex_);
  while (true) {
    wake_.wait(lock, [this] { return stopping_ || !tasks_.empty(); });
    if (stopping_) return;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    busy_ = true;
    // Unlocked while the task runs, so the task can call Post without deadlock.
    lock.unlock();
    task();
    lock.lock();
    busy_ = false;
    if (tasks_.empty()) idle_.notify_all();
  }
}

#else

WorkerThread::WorkerThread() = default;

void WorkerThread::Post(std::function<void()> task) {
  if (stopping_) return;
  tasks_.push_back(std::move(task));
  if (scheduled_) return;
  scheduled_ = true;
  // The callback owns a heap-allocated weak pointer. Once the worker is destroyed lock() gives
  // null, so a late callback only frees that pointer.
  emscripten_async_call(
      [](void* arg) {
        std::unique_ptr<std::weak_ptr<WorkerThread*> > self(
            static_cast<std::weak_ptr<WorkerThread*>*>(arg));
        if (auto worker = self->lock()) (*worker)->RunQueued();
      },
      new std::weak_ptr<WorkerThread*>(self_), 0);
}

// A task already running is on this very stack: its followers run when it returns.
void WorkerThread::WaitIdle() {
  if (!busy_) RunQueued();
}

void WorkerThread::RunQueued() {
  scheduled_ = false;
  while (!stopping_ && !tasks_.empty()) {
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    busy_ = true;
    task();
    busy_ = false;
  }
}

#endif

WorkerThread::~WorkerThread() { Stop(); }

void WorkerThread::Stop() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    tasks_.clear();
  }
  wake_.notify_one();
  idle_.notify_all();
  // A task may call Stop on the worker's own thread, and a thread cannot join itself.
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

}  // namespace nf
