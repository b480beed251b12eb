#include <ryx/platform/system/thread.h>

#include <ryx/platform/components/callback_guard.h>
#include <ryx/platform/runtime/exception.h>

#include <process.h>

#include <algorithm>
#include <array>
#include <list>
#include <optional>

namespace ryx {
namespace {

constexpr UINT kEndedMessage = WM_USER;

/// Registered, because `WaitFor` picks it out of the messages for all windows.
UINT RequestMessage() {
    static const UINT message = RegisterWindowMessageA("RYXSynchronize");
    return message;
}

/// A list, as that holds no memory while it is empty.
std::list<std::unique_ptr<TThread>>& ReleasedThreads() {
    static std::list<std::unique_ptr<TThread>> threads;
    return threads;
}

/// Null when the thread was not released.
std::unique_ptr<TThread> TakeReleased(const TThread* thread) {
    auto& threads = ReleasedThreads();
    const auto place = std::ranges::find(threads, thread, &std::unique_ptr<TThread>::get);
    if (place == threads.end()) return nullptr;
    std::unique_ptr<TThread> taken = std::move(*place);
    threads.erase(place);
    return taken;
}

TKernelHandle NewEvent(bool staysSet) {
    TKernelHandle event(CreateEventA(nullptr, staysSet, FALSE, nullptr));
    if (!event) throw EOutOfResources(SOutOfResources);
    return event;
}

int WindowsPriority(TThreadPriority priority) {
    constexpr std::array kPriorities = {
        THREAD_PRIORITY_IDLE,         THREAD_PRIORITY_LOWEST,  THREAD_PRIORITY_BELOW_NORMAL, THREAD_PRIORITY_NORMAL,
        THREAD_PRIORITY_ABOVE_NORMAL, THREAD_PRIORITY_HIGHEST, THREAD_PRIORITY_TIME_CRITICAL};
    return kPriorities.at(Ord(priority));
}

void ServeRequestsUntilEndOf(HANDLE thread) {
    std::optional<int> exitCode;  // no filter keeps WM_QUIT out, so it is put back afterwards
    while (WaitForSingleObject(thread, 0) == WAIT_TIMEOUT) {
        MSG message{};
        if (!PeekMessageA(&message, nullptr, RequestMessage(), RequestMessage(), PM_REMOVE)) {
            MsgWaitForMultipleObjects(1, &thread, FALSE, INFINITE, QS_POSTMESSAGE | QS_SENDMESSAGE);
        } else if (message.message == WM_QUIT) {
            exitCode = static_cast<int>(message.wParam);
        } else {
            DispatchMessageA(&message);
        }
    }
    if (exitCode) PostQuitMessage(*exitCode);
}

}  // namespace

TThread::TThread()
    : window_({this, &TThread::WndProc}), terminateSignal_(NewEvent(true)), requestDone_(NewEvent(false)) {}

TThread::~TThread() {
    Terminate();
    if (freedInCall_) *freedInCall_ = true;
    if (!thread_) return;
    if (synchronizing_) {
        EndInsideItsOwnCall();
    } else {
        ServeRequestsUntilEndOf(thread_.get());
    }
}

/// The thread waits for the call that is freeing it, and would go on in freed memory once that returned.
void TThread::EndInsideItsOwnCall() {
    if (std::exchange(ended_, true)) return;
    Guarded(nullptr, [] { throw EInvalidOperation("A thread cannot be freed inside its own synchronized call"); });
    TerminateThread(thread_.get(), 1);
    WaitForSingleObject(thread_.get(), INFINITE);
}

void* TThread::operator new(std::size_t size) {
    return ::operator new(size);
}

void TThread::operator delete(TThread* thread, std::destroying_delete_t) {
    if (!thread) return;
    void* const memory = dynamic_cast<void*>(thread);
    thread->destroying_ = true;
    thread->~TThread();
    ::operator delete(memory);
}

void TThread::Resume() {
    if (thread_) return;
    thread_.reset(reinterpret_cast<HANDLE>(_beginthreadex(nullptr, 0, Main, this, CREATE_SUSPENDED, nullptr)));
    if (!thread_) throw EOutOfResources(SOutOfResources);
    SetPriority(priority_);
    ResumeThread(thread_.get());
}

void TThread::SetPriority(TThreadPriority priority) {
    priority_ = priority;
    if (thread_) SetThreadPriority(thread_.get(), WindowsPriority(priority));
}

void TThread::Terminate() {
    terminated_ = true;
    SetEvent(terminateSignal_.get());
}

void TThread::WaitFor() {
    if (!thread_) return;
    if (synchronizing_) {
        if (destroying_) return EndInsideItsOwnCall();
        throw EInvalidOperation("A thread cannot be waited for inside its own synchronized call");
    }
    ServeRequestsUntilEndOf(thread_.get());
    if (!ended_) NoticeEnd();
}

void TThread::Stop() {
    Terminate();
    WaitFor();
}

void TThread::FreeOnTerminate(std::unique_ptr<TThread> thread) {
    if (thread && thread->thread_ && !thread->ended_) ReleasedThreads().push_back(std::move(thread));
}

void TThread::StopReleasedThreads() {
    while (!ReleasedThreads().empty()) {
        const std::unique_ptr<TThread> thread = TakeReleased(ReleasedThreads().front().get());
        thread->destroying_ = true;
        thread->Stop();
    }
}

void TThread::Synchronize(const std::function<void()>& action) {
    if (GetCurrentThreadId() == GetWindowThreadProcessId(window_.Handle(), nullptr)) return action();

    request_ = &action;
    if (!PostMessageA(window_.Handle(), RequestMessage(), 0, 0)) {
        request_ = nullptr;
        throw EOutOfResources(SOutOfResources);
    }
    WaitForSingleObject(requestDone_.get(), INFINITE);
    if (requestFailure_) std::rethrow_exception(std::exchange(requestFailure_, nullptr));
}

bool TThread::Pause(unsigned milliseconds) {
    return WaitForSingleObject(terminateSignal_.get(), milliseconds) == WAIT_TIMEOUT;
}

unsigned __stdcall TThread::Main(void* self) noexcept {
    auto& thread = *static_cast<TThread*>(self);
    try {
        thread.Execute();
    } catch (...) {
        thread.failure_ = std::current_exception();
    }
    PostMessageA(thread.window_.Handle(), kEndedMessage, 0, 0);
    return 0;
}

void TThread::WndProc(TMessage& message) {
    if (message.Msg == RequestMessage()) return ServeRequest();
    if (message.Msg == kEndedMessage && thread_ && !ended_) return Ended();
    window_.DefaultHandler(message);
}

void TThread::ServeRequest() {
    const std::function<void()>* action = request_.exchange(nullptr);
    if (!action) return;
    bool freed = false;
    freedInCall_ = &freed;
    synchronizing_ = true;
    std::exception_ptr failure;
    try {
        (*action)();
    } catch (...) {
        failure = std::current_exception();
    }
    if (freed) {
        if (failure) Guarded(nullptr, [&failure] { std::rethrow_exception(failure); });
        return;
    }
    synchronizing_ = false;
    freedInCall_ = nullptr;
    requestFailure_ = failure;
    SetEvent(requestDone_.get());
}

void TThread::Ended() {
    const std::unique_ptr<TThread> released = TakeReleased(this);
    NoticeEnd();
}

/// The handler and the report may free the thread, so the failure is taken first, and neither touches it afterwards
/// nor names it as the sender of the report.
void TThread::NoticeEnd() {
    WaitForSingleObject(thread_.get(), INFINITE);
    ended_ = true;
    const std::exception_ptr failure = std::exchange(failure_, nullptr);
    if (OnTerminate && !destroying_) Guarded(nullptr, [this] { OnTerminate(this); });
    if (failure) Guarded(nullptr, [&failure] { std::rethrow_exception(failure); });
}

}  // namespace ryx
