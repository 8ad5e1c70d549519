/*
 * Keeps a started program and everything it starts in a Windows job object that ends them all when
 * it is closed. The constructor creates the job, adopt assigns the still-suspended program and
 * resumes its threads, terminate and kill end the whole job, and isGone counts the job's active
 * processes. The QProcess must have gone through prepare so that the program is still suspended at
 * adopt.
 */
#include "process_tree.h"

#include <windows.h>
#include <tlhelp32.h>

namespace tavrin::platform {

namespace {

HANDLE jobOf(void *job)
{
    return static_cast<HANDLE>(job);
}

// The program was created suspended so that it could not start anything outside the job before
// it was assigned: let its threads run now.
void resumeThreadsOf(DWORD processId)
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return;
    THREADENTRY32 entry;
    ZeroMemory(&entry, sizeof entry);
    entry.dwSize = sizeof entry;
    // The snapshot lists the threads of all processes, so it is filtered by owner and every thread
    // of the program is resumed.
    for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
        if (entry.th32OwnerProcessID != processId)
            continue;
        const HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID);
        if (thread) {
            ResumeThread(thread);
            CloseHandle(thread);
        }
    }
    CloseHandle(snapshot);
}

} // namespace

ProcessTree::ProcessTree()
{
    const HANDLE job = CreateJobObjectW(nullptr, nullptr);
    // Without a job, m_job stays null: adopt then ends the program and returns false, and isGone
    // returns true.
    if (!job)
        return;
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits;
    ZeroMemory(&limits, sizeof limits);
    // Closing the job, also when this program ends abruptly, ends every process in it.
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
    m_job = job;
}

ProcessTree::~ProcessTree()
{
    if (m_job)
        CloseHandle(jobOf(m_job));
}

bool ProcessTree::adopt(long long processId)
{
    if (processId <= 0)
        return false;
    const DWORD id = static_cast<DWORD>(processId);
    m_id = processId;
    // PROCESS_SET_QUOTA and PROCESS_TERMINATE are the rights that AssignProcessToJobObject
    // requires.
    const HANDLE process = OpenProcess(PROCESS_SET_QUOTA | PROCESS_TERMINATE | PROCESS_QUERY_LIMITED_INFORMATION,
                                       FALSE, id);
    if (!process)
        return false;
    const bool assigned = m_job && AssignProcessToJobObject(jobOf(m_job), process) != FALSE;
    if (!assigned)
        TerminateProcess(process, 1); // it must never run outside the tree
    CloseHandle(process);
    if (assigned)
        resumeThreadsOf(id);
    return assigned;
}

void ProcessTree::terminate()
{
    // Same as kill, since a job offers no request to end.
    kill();
}

void ProcessTree::kill()
{
    if (m_job)
        TerminateJobObject(jobOf(m_job), 1);
}

bool ProcessTree::isGone()
{
    if (!m_job || m_id <= 0)
        return true;
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting;
    ZeroMemory(&accounting, sizeof accounting);
    // A failed query counts as the tree not being gone.
    if (!QueryInformationJobObject(jobOf(m_job), JobObjectBasicAccountingInformation, &accounting, sizeof accounting,
                                   nullptr))
        return false;
    return accounting.ActiveProcesses == 0;
}

} // namespace tavrin::platform
