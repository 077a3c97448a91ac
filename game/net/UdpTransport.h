#pragma once
// The game's one UDP socket and its receive thread. The thread waits with poll on the socket and on an eventfd,
// so Close wakes it, joins it and only then closes the socket; the port can be bound again right after. Every
// datagram goes to the handler on the receive thread, which only decodes and queues. A bad datagram never ends
// the loop; a fatal socket error ends it and raises Failed, which the main thread reads.
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "game/net/Endpoint.h"
#include "game/net/UdpSocket.h"

namespace net {

class UdpTransport {
public:
    using Handler = std::function<void(const Endpoint& from, std::string_view bytes)>;

    UdpTransport() = default;
    ~UdpTransport() { Close(); }
    UdpTransport(const UdpTransport&) = delete;
    UdpTransport& operator=(const UdpTransport&) = delete;

    // Binds any address at `port` and starts the receive thread. False (with `error`) when the socket cannot be
    // made or bound; the transport is then closed.
    bool Open(std::uint16_t port, Handler handler, std::string* error);
    void Close();

    bool IsOpen() const { return socket_ != nullptr; }
    bool Failed() const { return failed_.load(); }
    Endpoint Local() const { return socket_ ? socket_->Local() : Endpoint{}; }
    bool Send(const Endpoint& to, std::string_view bytes) const;

private:
    void ReceiveLoop();

    std::unique_ptr<UdpSocket> socket_;
    int wakeFd_ = -1;
    Handler handler_;
    std::thread thread_;
    std::atomic<bool> failed_{false};
};

}  // namespace net
