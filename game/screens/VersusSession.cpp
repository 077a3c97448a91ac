/*
 * Gives callers a two-player session to talk to at all times: the installed one, or a substitute
 * that turns each request below into a warning and drops its arguments. Calls go through Current,
 * so they need no null check.
 */
#include "game/screens/VersusSession.h"

#include "engine/core/Log.h"

namespace {

AbsentVersusSession absent;
VersusSession* installed = nullptr;

// Shared by the substitute's methods, so their warnings differ only in the action named.
void NotAvailable(const char* what) { engine::log::Warn("two-player play not available: {}", what); }

}  // namespace

void AbsentVersusSession::StopRace() { NotAvailable("stop the race"); }
void AbsentVersusSession::ResetVersusRound() { NotAvailable("new race round"); }
void AbsentVersusSession::SetSessionMode(int) { NotAvailable("session mode"); }
void AbsentVersusSession::ResetRoomToSelf() { NotAvailable("reset the room"); }
void AbsentVersusSession::EnterRoom() { NotAvailable("enter the room"); }
void AbsentVersusSession::SendPeerMessageNextFrame(const std::string&, int, const std::string&) {
    NotAvailable("peer message");
}
void AbsentVersusSession::ShowRoomText(const std::string&) { NotAvailable("room label"); }
void AbsentVersusSession::CreateRoom() { NotAvailable("create a room"); }
void AbsentVersusSession::JoinRoom() { NotAvailable("join a room"); }
void AbsentVersusSession::ShareRoomInvite() { NotAvailable("share the room invite"); }
void AbsentVersusSession::StartMatchIfPeers() { NotAvailable("start the match"); }

VersusSession& VersusSession::Current() { return installed ? *installed : absent; }

// Stores the pointer without taking ownership: whoever installs a session must clear or replace it
// before destroying it.
void VersusSession::Set(VersusSession* session) { installed = session; }
