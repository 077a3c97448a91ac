#pragma once
// One IPv4 UDP socket: bound at construction, closed by the destructor. Sends and receives never block (the
// receive side waits with poll, see UdpTransport and the room service's loop).
#include <optional>
#include <string>
#include <string_view>

#include "game/net/Endpoint.h"

namespace net {

class UdpSocket {
public:
    // Binds `address` (host order; 0 is any address) and `port` (0 lets the system choose). On failure the
    // socket is not open and `error` says why.
    UdpSocket(std::uint32_t address, std::uint16_t port, std::string* error);
    ~UdpSocket();
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int Fd() const { return fd_; }
    // The bound endpoint as the system reports it.
    Endpoint Local() const;

    // False when the datagram could not be handed to the system.
    bool SendTo(const Endpoint& to, std::string_view bytes) const;

    enum class ReceiveResult { Datagram, Nothing, Fatal };
    // Reads one waiting datagram of at most `buffer.size()` bytes; a longer one is dropped.
    ReceiveResult ReceiveFrom(std::string& buffer, std::size_t& length, Endpoint& from) const;

    // For a socket bound to any address: the receive side reports the local address each datagram was sent to,
    // and SendFrom answers from that address, so a client always hears back from where it sent.
    bool EnableDestinationAddress() const;
    ReceiveResult ReceiveWithDestination(std::string& buffer, std::size_t& length, Endpoint& from,
                                         std::uint32_t& destination) const;
    bool SendFrom(std::uint32_t source, const Endpoint& to, std::string_view bytes) const;

private:
    int fd_ = -1;
};

// The first IPv4 address of `host` (a name or a dotted quad); nullopt when it has none. May block on the
// resolver: call it off the frame loop.
std::optional<std::uint32_t> ResolveIpv4(const std::string& host);
// The local address the system would use to reach `to` (no datagram is sent); nullopt when there is no route.
std::optional<std::uint32_t> LocalAddressToward(const Endpoint& to);

}  // namespace net
