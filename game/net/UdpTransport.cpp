#include "game/net/UdpTransport.h"

#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "engine/core/Log.h"
#include "game/net/ServiceWire.h"

namespace net {

bool UdpTransport::Open(std::uint16_t port, Handler handler, std::string* error) {
    Close();
    auto socket = std::make_unique<UdpSocket>(0u, port, error);
    if (!socket->IsOpen()) return false;
    int wake = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake < 0) {
        if (error) *error = std::strerror(errno);
        return false;
    }
    socket_ = std::move(socket);
    wakeFd_ = wake;
    handler_ = std::move(handler);
    failed_ = false;
    thread_ = std::thread([this] { ReceiveLoop(); });
    return true;
}

void UdpTransport::Close() {
    if (thread_.joinable()) {
        std::uint64_t one = 1;
        // The eventfd counter cannot overflow from one write; a failed write would leave the thread waiting.
        if (::write(wakeFd_, &one, sizeof one) != sizeof one) engine::log::Error("net: cannot wake the receive thread");
        thread_.join();
    }
    if (wakeFd_ >= 0) ::close(wakeFd_);
    wakeFd_ = -1;
    socket_.reset();
    handler_ = nullptr;
}

bool UdpTransport::Send(const Endpoint& to, std::string_view bytes) const {
    return socket_ && socket_->SendTo(to, bytes);
}

void UdpTransport::ReceiveLoop() {
    std::string buffer(kMaxDatagram, '\0');
    pollfd fds[2] = {{socket_->Fd(), POLLIN, 0}, {wakeFd_, POLLIN, 0}};
    while (true) {
        int ready = ::poll(fds, 2, -1);
        if (ready < 0) {
            if (errno == EINTR) continue;
            failed_ = true;
            return;
        }
        if (fds[1].revents != 0) return;
        if (fds[0].revents & (POLLERR | POLLNVAL)) {
            // A pending ICMP error reads as an error once and is cleared by the read below; only a dead socket
            // (POLLNVAL) ends the loop.
            if (fds[0].revents & POLLNVAL) {
                failed_ = true;
                return;
            }
        }
        if (fds[0].revents == 0) continue;
        // Drain everything waiting before polling again.
        for (int i = 0; i < 64; ++i) {
            std::size_t length = 0;
            Endpoint from;
            auto result = socket_->ReceiveFrom(buffer, length, from);
            if (result == UdpSocket::ReceiveResult::Fatal) {
                failed_ = true;
                return;
            }
            if (result == UdpSocket::ReceiveResult::Nothing) {
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                continue;
            }
            handler_(from, std::string_view(buffer.data(), length));
        }
    }
}

}  // namespace net
