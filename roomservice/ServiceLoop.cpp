/*
 * Serves the room service over one UDP socket on the calling thread. A pass waits for datagrams,
 * drains a bounded batch, hands each datagram with its sender and a monotonic time to the service,
 * and sends the returned replies from the address the request was sent to. A wait that brings
 * nothing gives the service its sweep instead.
 */
#include "roomservice/ServiceLoop.h"

#include <poll.h>
#include <cerrno>
#include <chrono>

#include "game/net/ServiceWire.h"

namespace roomservice {

namespace {
double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

ServiceLoop::ServiceLoop(const net::Endpoint& listen, RoomService& service, std::string* error)
    : socket_(listen.ip, listen.port, error), service_(service) {
    // Bound to any address, the socket must answer from the address each request was sent to.
    if (socket_.IsOpen() && listen.ip == 0 && !socket_.EnableDestinationAddress() && error)
        *error = "cannot learn the destination of datagrams";
}

int ServiceLoop::Run(const std::atomic<bool>& stop) {
    std::string buffer(net::kMaxDatagram, '\0');
    pollfd fd{socket_.Fd(), POLLIN, 0};
    while (!stop.load()) {
        // The 100 ms timeout bounds how long a set stop flag goes unnoticed while idle. EINTR is
        // no failure: it takes the sweep branch and the flag is read again.
        int ready = ::poll(&fd, 1, 100);
        if (ready < 0 && errno != EINTR) return 1;
        if (ready <= 0) {
            service_.Sweep(SteadySeconds());
            continue;
        }
        if (fd.revents & POLLNVAL) return 1;
        // Capped at 256 receives, so steady traffic cannot keep the loop from rereading stop.
        for (int i = 0; i < 256; ++i) {
            std::size_t length = 0;
            net::Endpoint from;
            std::uint32_t destination = 0;
            auto result = socket_.ReceiveWithDestination(buffer, length, from, destination);
            if (result == net::UdpSocket::ReceiveResult::Fatal) return 1;
            if (result == net::UdpSocket::ReceiveResult::Nothing) {
                // errno still belongs to the receive above. EAGAIN means the queue is empty; other
                // causes use up one attempt and the next datagram is tried.
                if (errno == EAGAIN || errno == EWOULDBLOCK) break;
                continue;
            }
            for (const auto& reply : service_.Handle(from, std::string_view(buffer.data(), length), SteadySeconds()))
                socket_.SendFrom(destination, reply.to, reply.bytes);
        }
    }
    return 0;
}

}  // namespace roomservice
