/*
 * Simulates in memory the network between the computers' boards and one relay. Each LinkSocket is
 * a board's connection: what it sends or closes is posted to its link's up queue, while what the
 * relay's TableRelaySockets sends or closes goes to the down queue. Each parcel is stamped with a
 * due time and the epoch of its connection. slotLink_ maps a relay slot to its link plus one, with
 * 0 for an empty slot, and slotEpoch_ records which connection of that link the slot holds.
 * deliverOne and deliverAll hand due parcels to the relay or to the board, dropping those whose
 * epoch no longer matches.
 */
#include "support/net_table.h"

#include "net/relay.h"

namespace sw::test {

// Any open connection is closed first. Raising the epoch marks parcels of the old connection as
// stale before the Connect parcel is posted.
void LinkSocket::connectTo(const std::string&, int) {
    if (state_ != SocketState::Closed) close();
    state_ = SocketState::Connecting;
    slot_ = 0;
    ++epoch_;
    table_.post(id_, NetTable::Kind::Connect, 0, {});
}

void LinkSocket::send(const std::string& text) {
    if (state_ != SocketState::Connected) return; // lost, as on a socket that is not connected
    if (table_.onWritten) table_.onWritten(id_, text);
    table_.post(id_, NetTable::Kind::Up, slot_, text);
}

void LinkSocket::close() {
    if (state_ == SocketState::Closed) return;
    // A close is sent up only when the relay may know this connection, because it holds a slot or
    // is connected.
    if (slot_ > 0 || state_ == SocketState::Connected) table_.post(id_, NetTable::Kind::CloseUp, slot_, {});
    state_ = SocketState::Closed;
    slot_ = 0;
    ++epoch_; // nothing of this connection reaches the board any more
}

void TableRelaySockets::accept(int n) {
    // Takes the oldest waiting link; deliver() fills waiting_ just before it calls
    // connectionRequest. Slot n is then bound to that link's current epoch.
    if (n < 0 || n >= Relay::slotCount || table_.waiting_.empty()) return;
    const int link = table_.waiting_.front();
    table_.waiting_.pop_front();
    LinkSocket& s = *table_.links_[static_cast<std::size_t>(link)];
    const auto k = static_cast<std::size_t>(n);
    table_.slotLink_[k] = link + 1;
    table_.slotEpoch_[k] = s.epoch_;
    s.slot_ = n;
    s.state_ = SocketState::Connected;
    if (s.connected_) s.connected_();
}

void TableRelaySockets::move(int from, int to) {
    const int link = table_.linkAt(from);
    // Slot 0 is never a target, and a move from an empty slot does nothing. The epoch moves with
    // the link, so later parcels from the board still find the slot through slotOf.
    if (link < 0 || to <= 0 || to >= Relay::slotCount) return;
    const auto f = static_cast<std::size_t>(from), t = static_cast<std::size_t>(to);
    table_.slotLink_[t] = table_.slotLink_[f];
    table_.slotEpoch_[t] = table_.slotEpoch_[f];
    table_.slotLink_[f] = 0;
    table_.links_[static_cast<std::size_t>(link)]->slot_ = to;
}

void TableRelaySockets::send(int n, const std::string& text) {
    const int link = table_.linkAt(n);
    if (link < 0) return;
    table_.post(link, NetTable::Kind::Down, n, text);
}

bool TableRelaySockets::isConnected(int n) const {
    return table_.linkAt(n) >= 0;
}

void TableRelaySockets::close(int n) {
    const int link = table_.linkAt(n);
    if (link < 0) return;
    // The CloseDown takes its epoch from slotEpoch_, so it closes only the connection this slot
    // held, even if the link has reconnected since.
    table_.post(link, NetTable::Kind::CloseDown, n, {});
    table_.slotLink_[static_cast<std::size_t>(n)] = 0;
}

void TableRelaySockets::removeSlots() {
    // Slot 0 is left alone.
    for (int n = 1; n < Relay::slotCount; ++n) close(n);
}

NetTable::NetTable(int computers) {
    for (int c = 0; c < computers; ++c) links_.push_back(std::make_unique<LinkSocket>(*this, c));
    lanes_.resize(static_cast<std::size_t>(computers));
    relay_.createSlots();
}

// Returns 0 when no slot holds this connection, since the slots that links take are numbered from
// 1.
int NetTable::slotOf(int link, int epoch) const {
    for (std::size_t k = 1; k < slotLink_.size(); ++k)
        if (slotLink_[k] == link + 1 && slotEpoch_[k] == epoch) return static_cast<int>(k);
    return 0;
}

int NetTable::linkAt(int slot) const {
    if (slot < 0 || slot >= Relay::slotCount) return -1;
    // An empty slot holds 0, which gives -1.
    return slotLink_[static_cast<std::size_t>(slot)] - 1;
}

void NetTable::post(int link, Kind kind, int slot, std::string text) {
    Lane& lane = lanes_[static_cast<std::size_t>(link)];
    auto& queue = kind == Kind::Down || kind == Kind::CloseDown ? lane.down : lane.up;
    // A link keeps its order: nothing overtakes what was sent before it.
    long long due = now_ + (delay ? delay() : 0);
    // Clamping to the last parcel's due time keeps the lane in order: with the last parcel due at
    // 7, now 5 and a delay of 0, the new parcel is also due at 7.
    if (!queue.empty() && queue.back().due > due) due = queue.back().due;
    // What the relay sends belongs to the connection its slot holds, which may be an earlier one
    // than the link's latest.
    const bool down = kind == Kind::Down || kind == Kind::CloseDown;
    const int epoch = down && slot > 0 && slot < Relay::slotCount
                          ? slotEpoch_[static_cast<std::size_t>(slot)]
                          : links_[static_cast<std::size_t>(link)]->epoch_;
    queue.push_back(Parcel{kind, epoch, slot, std::move(text), due});
}

std::size_t NetTable::inFlight() const {
    std::size_t n = 0;
    for (const Lane& l : lanes_) n += l.up.size() + l.down.size();
    return n;
}

void NetTable::deliver(int link, bool upward) {
    Lane& lane = lanes_[static_cast<std::size_t>(link)];
    auto& queue = upward ? lane.up : lane.down;
    Parcel p = std::move(queue.front());
    queue.pop_front();
    LinkSocket& s = *links_[static_cast<std::size_t>(link)];
    // What a board sent goes to the slot its connection holds now: the relay may have moved it.
    const int slot = p.kind == Kind::Up || p.kind == Kind::CloseUp ? slotOf(link, p.epoch) : 0;
    switch (p.kind) {
    case Kind::Connect:
        if (s.epoch_ != p.epoch || s.state_ != SocketState::Connecting) return; // given up meanwhile
        waiting_.push_back(link);
        relay_.connectionRequest();
        // A request the relay did not take is turned away.
        for (auto it = waiting_.begin(); it != waiting_.end();)
            it = *it == link ? waiting_.erase(it) : it + 1;
        if (s.state_ == SocketState::Connecting) s.state_ = SocketState::Closed;
        return;
    case Kind::Up:
        if (slot > 0) relay_.dataArrived(slot, p.text);
        return;
    case Kind::CloseUp:
        if (slot > 0) relay_.closed(slot);
        return;
    case Kind::Down:
        // Lines meant for an older connection, or arriving after the board has closed, are
        // dropped.
        if (s.epoch_ == p.epoch && s.state_ == SocketState::Connected && s.receiver_) s.receiver_(p.text);
        return;
    case Kind::CloseDown:
        if (s.epoch_ == p.epoch && s.state_ != SocketState::Closed) {
            s.state_ = SocketState::Closed;
            s.slot_ = 0;
            ++s.epoch_;
            if (s.closed_) s.closed_();
        }
        return;
    }
}

bool NetTable::deliverOne(const std::function<std::size_t(std::size_t)>& pick) {
    std::vector<std::pair<int, bool>> due;
    for (std::size_t l = 0; l < lanes_.size(); ++l) {
        if (!lanes_[l].up.empty() && lanes_[l].up.front().due <= now_)
            due.emplace_back(static_cast<int>(l), true);
        if (!lanes_[l].down.empty() && lanes_[l].down.front().due <= now_)
            due.emplace_back(static_cast<int>(l), false);
    }
    if (due.empty()) return false;
    // Only the front of each queue can be chosen, so a lane never delivers out of order. pick's
    // result is reduced modulo the count, and with no pick the first due parcel is delivered.
    const auto [link, upward] = due[pick ? pick(due.size()) % due.size() : 0];
    deliver(link, upward);
    return true;
}

bool NetTable::deliverAll(int limit) {
    for (int k = 0; k < limit; ++k) {
        if (inFlight() == 0) return true;
        // When nothing is due, the clock moves on by one instead. limit bounds the number of
        // steps, and the result says whether every queue emptied.
        if (!deliverOne({})) ++now_; // what is left is not due yet
    }
    return inFlight() == 0;
}

} // namespace sw::test
