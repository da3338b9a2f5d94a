package com.oltra.tests;

public interface Listener {
    void onDone(String text, int count);
    int twice(int value);
    String name();
}
