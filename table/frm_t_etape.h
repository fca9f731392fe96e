// A step of the game is running: clicks, keys and commands wait for the end
// of the outermost one, then run in the order they came.
#pragma once

#include "table/frm_t.h"

namespace belvorix {

class frmT::Etape {
public:
    explicit Etape(frmT& w) : w_(w) { ++w_.etapes_; }
    ~Etape()
    {
        if (--w_.etapes_ > 0) return;
        while (!w_.differes_.empty() && w_.etapes_ == 0) {
            const std::function<void()> commande = std::move(w_.differes_.front());
            w_.differes_.pop_front();
            commande();
        }
    }
    Etape(const Etape&) = delete;
    Etape& operator=(const Etape&) = delete;

private:
    frmT& w_;
};

} // namespace belvorix
