/*
 * Wraps a non-blocking IPv4 datagram socket and two address lookups, with addresses and ports kept
 * in host order and converted only at the system calls. A plain receive goes through the one that
 * also reports the destination address, and a send with no source address falls back to the plain
 * send. Source and destination addresses travel as packet-info control messages, which arrive only
 * after EnableDestinationAddress has succeeded.
 */
#include "game/net/UdpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

namespace net {

namespace {

sockaddr_in ToSockaddr(const Endpoint& e) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(e.ip);
    a.sin_port = htons(e.port);
    return a;
}

Endpoint FromSockaddr(const sockaddr_in& a) { return Endpoint{ntohl(a.sin_addr.s_addr), ntohs(a.sin_port)}; }

}  // namespace

UdpSocket::UdpSocket(std::uint32_t address, std::uint16_t port, std::string* error) {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        if (error) *error = std::strerror(errno);
        return;
    }
    sockaddr_in a = ToSockaddr(Endpoint{address, port});
    if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
        // The error text is taken before close, which may overwrite errno.
        if (error) *error = std::strerror(errno);
        ::close(fd);
        return;
    }
    // Stored only once bind has succeeded, so an open socket is always a bound one.
    fd_ = fd;
}

UdpSocket::~UdpSocket() {
    if (fd_ >= 0) ::close(fd_);
}

Endpoint UdpSocket::Local() const {
    sockaddr_in a{};
    socklen_t len = sizeof a;
    if (fd_ < 0 || ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &len) != 0) return {};
    return FromSockaddr(a);
}

bool UdpSocket::SendTo(const Endpoint& to, std::string_view bytes) const {
    if (fd_ < 0) return false;
    sockaddr_in a = ToSockaddr(to);
    ssize_t sent = ::sendto(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL, reinterpret_cast<sockaddr*>(&a), sizeof a);
    // A full send buffer gives -1 instead of waiting, so it counts as not sent.
    return sent == static_cast<ssize_t>(bytes.size());
}

UdpSocket::ReceiveResult UdpSocket::ReceiveFrom(std::string& buffer, std::size_t& length, Endpoint& from) const {
    std::uint32_t destination = 0;
    return ReceiveWithDestination(buffer, length, from, destination);
}

bool UdpSocket::EnableDestinationAddress() const {
    int on = 1;
    return fd_ >= 0 && ::setsockopt(fd_, IPPROTO_IP, IP_PKTINFO, &on, sizeof on) == 0;
}

namespace {

// Room for one IP_PKTINFO control message.
struct PacketInfoControl {
    // CMSG_SPACE includes the padding after the data, and the alignment lets the bytes be accessed
    // as a cmsghdr.
    alignas(cmsghdr) char bytes[CMSG_SPACE(sizeof(in_pktinfo))] = {};
};

// The header only points at the three arguments, so they must outlive the system call that uses
// it.
msghdr MessageHeader(sockaddr_in& peer, iovec& io, PacketInfoControl& control) {
    msghdr msg{};
    msg.msg_name = &peer;
    msg.msg_namelen = sizeof peer;
    msg.msg_iov = &io;
    msg.msg_iovlen = 1;
    msg.msg_control = control.bytes;
    msg.msg_controllen = sizeof control.bytes;
    return msg;
}

}  // namespace

// The buffer must already have its full size: it is never resized, and the byte count comes back
// in length. An empty datagram is still a Datagram, with length 0. The outputs are meaningful only
// with that result; on a closed socket the call returns Fatal.
UdpSocket::ReceiveResult UdpSocket::ReceiveWithDestination(std::string& buffer, std::size_t& length, Endpoint& from,
                                                           std::uint32_t& destination) const {
    sockaddr_in a{};
    iovec io{buffer.data(), buffer.size()};
    PacketInfoControl control;
    msghdr msg = MessageHeader(a, io, control);
    ssize_t got = ::recvmsg(fd_, &msg, 0);
    if (got < 0) {
        // Nothing waiting, a signal, or the error a refused earlier send leaves behind: none ends the loop.
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNREFUSED ||
            errno == EHOSTUNREACH || errno == ENETUNREACH || errno == EMSGSIZE)
            return ReceiveResult::Nothing;
        return ReceiveResult::Fatal;
    }
    if (msg.msg_flags & MSG_TRUNC) return ReceiveResult::Nothing;  // longer than any message
    // Stays 0 when no packet info came along, which SendFrom takes as no chosen source.
    destination = 0;
    for (cmsghdr* c = CMSG_FIRSTHDR(&msg); c; c = CMSG_NXTHDR(&msg, c)) {
        if (c->cmsg_level == IPPROTO_IP && c->cmsg_type == IP_PKTINFO) {
            in_pktinfo info;
            // Copied out because the control data need not be aligned for an in_pktinfo.
            std::memcpy(&info, CMSG_DATA(c), sizeof info);
            destination = ntohl(info.ipi_addr.s_addr);
        }
    }
    length = static_cast<std::size_t>(got);
    from = FromSockaddr(a);
    return ReceiveResult::Datagram;
}

bool UdpSocket::SendFrom(std::uint32_t source, const Endpoint& to, std::string_view bytes) const {
    if (fd_ < 0) return false;
    if (source == 0) return SendTo(to, bytes);
    sockaddr_in a = ToSockaddr(to);
    iovec io{const_cast<char*>(bytes.data()), bytes.size()};
    PacketInfoControl control;
    msghdr msg = MessageHeader(a, io, control);
    cmsghdr* c = CMSG_FIRSTHDR(&msg);
    c->cmsg_level = IPPROTO_IP;
    c->cmsg_type = IP_PKTINFO;
    // CMSG_LEN leaves out the trailing padding that CMSG_SPACE counts: with a 16-byte header and
    // 12 bytes of data, 28 against 32.
    c->cmsg_len = CMSG_LEN(sizeof(in_pktinfo));
    in_pktinfo info{};
    // When sending, the source address is taken from ipi_spec_dst; the interface index stays 0, so
    // none is forced.
    info.ipi_spec_dst.s_addr = htonl(source);
    std::memcpy(CMSG_DATA(c), &info, sizeof info);
    return ::sendmsg(fd_, &msg, MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
}

std::optional<std::uint32_t> ResolveIpv4(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    // Naming one socket type keeps the resolver from listing each address once per type.
    hints.ai_socktype = SOCK_DGRAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || !found) return std::nullopt;
    std::optional<std::uint32_t> ip;
    for (addrinfo* p = found; p; p = p->ai_next) {
        if (p->ai_family == AF_INET) {
            ip = ntohl(reinterpret_cast<sockaddr_in*>(p->ai_addr)->sin_addr.s_addr);
            break;
        }
    }
    ::freeaddrinfo(found);
    return ip;
}

std::optional<std::uint32_t> LocalAddressToward(const Endpoint& to) {
    int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return std::nullopt;
    sockaddr_in a = ToSockaddr(to);
    std::optional<std::uint32_t> ip;
    // Connecting a datagram socket only makes the system pick a route and a local address, which
    // getsockname then reads.
    if (::connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0) {
        sockaddr_in local{};
        socklen_t len = sizeof local;
        if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &len) == 0) ip = ntohl(local.sin_addr.s_addr);
    }
    ::close(fd);
    return ip;
}

}  // namespace net
