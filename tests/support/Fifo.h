#pragma once

#include <QFile>
#include <QString>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

// A FIFO for a test of code that must not open one. Should that code block
// in open() all the same, a writer comes once the deadline has passed and
// lets it go on (it then reads an empty file): the test fails instead of
// hanging, and eingegriffen() says why.
class Fifo {
public:
    explicit Fifo(const QString &pfad, std::chrono::milliseconds frist = std::chrono::seconds(15))
    {
#ifdef Q_OS_UNIX
        angelegt_ = ::mkfifo(QFile::encodeName(pfad).constData(), 0600) == 0;
        if (angelegt_)
            waechter_ = std::thread([this, name = QFile::encodeName(pfad), frist] { wachen(name, frist); });
#endif
    }
    ~Fifo()
    {
        {
            std::lock_guard<std::mutex> halt(sperre_);
            fertig_ = true;
        }
        wecker_.notify_all();
        if (waechter_.joinable())
            waechter_.join();
    }
    Fifo(const Fifo &) = delete;
    Fifo &operator=(const Fifo &) = delete;

    bool angelegt() const { return angelegt_; }
    bool eingegriffen() const
    {
        std::lock_guard<std::mutex> halt(sperre_);
        return eingegriffen_;
    }

private:
    void wachen(const QByteArray &name, std::chrono::milliseconds frist)
    {
#ifdef Q_OS_UNIX
        std::unique_lock<std::mutex> halt(sperre_);
        if (wecker_.wait_for(halt, frist, [this] { return fertig_; }))
            return;
        // A writer's open succeeds only while a reader has the FIFO open or
        // waits in open(); that reader then goes on and reads its end.
        while (!wecker_.wait_for(halt, std::chrono::milliseconds(50), [this] { return fertig_; })) {
            const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0) {
                eingegriffen_ = true;
                ::close(fd);
            }
        }
#else
        Q_UNUSED(name);
        Q_UNUSED(frist);
#endif
    }

    bool angelegt_ = false;
    mutable std::mutex sperre_;
    std::condition_variable wecker_;
    bool fertig_ = false;
    bool eingegriffen_ = false;
    std::thread waechter_;
};
