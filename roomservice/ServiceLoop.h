#pragma once
// The room service on a socket: receives, hands each datagram to RoomService, answers from the same socket (so
// from the address and port the client sent to), and sweeps once a second even when nothing arrives.
#include <atomic>
#include <string>

#include "game/net/UdpSocket.h"
#include "roomservice/RoomService.h"

namespace roomservice {

class ServiceLoop {
public:
    // Binds `listen`; check IsOpen (and `error`) before running.
    ServiceLoop(const net::Endpoint& listen, RoomService& service, std::string* error);

    bool IsOpen() const { return socket_.IsOpen(); }
    net::Endpoint Local() const { return socket_.Local(); }
    // Runs until `stop` is set (checked at least every 100 ms). 0 when stopped, 1 on a fatal socket error.
    int Run(const std::atomic<bool>& stop);

private:
    net::UdpSocket socket_;
    RoomService& service_;
};

}  // namespace roomservice
