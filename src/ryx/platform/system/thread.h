#pragma once

#include <ryx/platform/components/event.h>
#include <ryx/platform/components/object.h>
#include <ryx/platform/runtime/enumeration.h>
#include <ryx/platform/runtime/kernel_handle.h>
#include <ryx/platform/system/hidden_window.h>

#include <atomic>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <new>

namespace ryx {

RYX_ENUM(TThreadPriority, tpIdle, tpLowest, tpLower, tpNormal, tpHigher, tpHighest, tpTimeCritical);

/// Runs `Execute` on a thread of its own, from the moment of `Resume`.
///
/// Make it, control it and free it on the main thread. A descendant's destructor calls `Stop`, so that `Execute` ends
/// while the object is still whole. What `Execute` throws is reported on the main thread.
///
/// Freeing a thread inside its own synchronized call would wait for ever, as the thread waits for that call: it is
/// reported as an `EInvalidOperation` instead, and the thread is ended where it stands, without unwinding.
class RYX_API TThread : public TObject {
public:
    TThread();
    ~TThread() override;

    /// Marks the thread as being destroyed before any destructor runs, so that its `Stop` fires no `OnTerminate`.
    void operator delete(TThread* thread, std::destroying_delete_t);
    /// The allocation that the destroying delete above gives back.
    static void* operator new(std::size_t size);

    /// Starts the thread, unless it has been started. Throws `EOutOfResources` when Windows has none to give.
    void Resume();
    bool Suspended() const { return thread_ == nullptr; }

    TThreadPriority Priority() const { return priority_; }
    void SetPriority(TThreadPriority priority);

    /// Asks `Execute` to end. Any thread may call these.
    void Terminate();
    bool Terminated() const { return terminated_; }

    /// Waits until `Execute` has ended, and meanwhile serves the `Synchronize` calls of all threads. Inside this
    /// thread's own synchronized call it would wait for ever, and throws `EInvalidOperation`.
    void WaitFor();

    /// `Terminate`, then `WaitFor`.
    void Stop();

    /// Whether the main thread is inside a call that this thread has synchronized.
    bool IsSynchronizing() const { return synchronizing_; }

    /// Lets go of a thread, which the message loop frees once it has ended. One that has ended, or was never
    /// resumed, goes at once.
    static void FreeOnTerminate(std::unique_ptr<TThread> thread);

    /// Stops and frees those that were let go and are still there. `Finalize` does this.
    static void StopReleasedThreads();

    /// Fires once on the main thread after `Execute` has ended: from the message loop, or from `WaitFor` if that
    /// comes first. A thread that was let go is freed only afterwards, so a handler may forget it there, and a handler
    /// may free one that it owns. It does not fire for a thread that is deleted first, nor for one that is let go and
    /// still running when `StopReleasedThreads` comes.
    TNotifyEvent OnTerminate;

protected:
    virtual void Execute() = 0;

    /// Has the main thread's message loop run `action`, and waits for that. What `action` throws is thrown here.
    void Synchronize(const std::function<void()>& action);

    /// Waits that long, unless `Terminate` comes first; then it returns false at once.
    bool Pause(unsigned milliseconds);

private:
    static unsigned __stdcall Main(void* self) noexcept;
    void WndProc(TMessage& message);
    void ServeRequest();
    void Ended();
    void NoticeEnd();
    void EndInsideItsOwnCall();

    THiddenWindow window_;
    TKernelHandle thread_;
    TKernelHandle terminateSignal_;
    TKernelHandle requestDone_;
    std::atomic<const std::function<void()>*> request_ = nullptr;
    std::exception_ptr requestFailure_;
    std::exception_ptr failure_;
    std::atomic<bool> terminated_ = false;
    TThreadPriority priority_ = TThreadPriority::tpNormal;
    bool synchronizing_ = false;
    bool ended_ = false;
    bool destroying_ = false;
    bool* freedInCall_ = nullptr;  ///< set while a synchronized call runs, to learn whether it freed the thread
};

}  // namespace ryx
